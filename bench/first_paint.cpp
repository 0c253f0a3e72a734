// A Qt generic plugin, loaded into any Qt program by QT_QPA_GENERIC_PLUGINS=firstpaint with
// QT_PLUGIN_PATH pointing at this build's bench/plugins. Once the first window has been
// exposed and painted it writes the CLOCK_MONOTONIC time in nanoseconds, one line, to the
// file descriptor named by FIRST_PAINT_FD. The programs themselves know nothing of it.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWindow>

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Posted with the lowest priority at the first expose, so it is handled after the expose
// itself and after every update request the paint posted on the way.
constexpr auto kPainted = QEvent::Type(QEvent::User + 71);

class FirstPaint : public QObject {
public:
    explicit FirstPaint(int fd) : m_fd(fd) { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Expose && qobject_cast<QWindow*>(watched)) {
            m_seen = true;
            QCoreApplication::postEvent(this, new QEvent(kPainted), Qt::LowEventPriority);
        }
        return false;
    }

    bool event(QEvent* event) override
    {
        if (event->type() != kPainted)
            return QObject::event(event);
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        char line[32];
        const int n = std::snprintf(line, sizeof line, "%lld\n",
                                    now.tv_sec * 1000000000LL + now.tv_nsec);
        if (write(m_fd, line, size_t(n)) != n)
            std::perror("first paint");
        QCoreApplication::instance()->removeEventFilter(this);
        return true;
    }

private:
    int m_fd;
    bool m_seen = false;
};

}  // namespace

class FirstPaintPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_paint.json")

public:
    QObject* create(const QString& key, const QString&) override
    {
        const char* fd = std::getenv("FIRST_PAINT_FD");
        if (key.compare(QStringLiteral("firstpaint"), Qt::CaseInsensitive) != 0 || !fd)
            return nullptr;
        return new FirstPaint(std::atoi(fd));
    }
};

#include "first_paint.moc"
