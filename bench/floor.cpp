// The floor the programs' start-up is measured against: a bare widgets window of a given
// size that paints one line of Chinese in the Song face the programs ask for, mapped onto
// the installed CJK fonts the same way. Usage: floor WIDTH HEIGHT
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

namespace {

class Floor : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(QFont(QStringLiteral("宋体"), 9));
        painter.drawText(QRect(12, 12, width() - 24, 40), Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("公称直径和螺距，外螺纹中径上偏差"));
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    // As both programs map 宋体: a Ming face first, the other CJK faces after it.
    QFont::insertSubstitutions(QStringLiteral("宋体"), {QStringLiteral("Noto Serif CJK SC"),
                                                        QStringLiteral("AR PL UMing CN"),
                                                        QStringLiteral("Noto Sans CJK SC")});
    Floor window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    window.show();
    return app.exec();
}
