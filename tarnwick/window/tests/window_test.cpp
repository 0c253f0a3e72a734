// The window as a whole: start state, geometry, the Enter key and the reformat of result fields.
#include <QGroupBox>
#include <QTabBar>

#include "window_fixture.h"

using namespace tarnwick::window;
using namespace tarnwick::window::test;

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_form = new Form;
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
    }
    void cleanup() { delete m_form; }

    void opensOnTheTrapezoidalTabWithEverythingEmpty()
    {
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Tarnwick"));
        QCOMPARE(m_form->size(), QSize(492, 511));
        QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(m_form->tabs()->currentIndex(), 0);
        const QStringList captions = {"梯形螺纹", "米制普通螺纹", "美制统一螺纹",
                                      "ACME螺纹", "阿基米德蜗杆", "英制螺纹"};
        QCOMPARE(m_form->tabs()->count(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(m_form->tabs()->tabText(i), captions[i]);

        for (QLineEdit* edit : m_form->findChildren<QLineEdit*>())
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
        for (QComboBox* list : m_form->findChildren<QComboBox*>()) {
            QVERIFY2(list->currentText().isEmpty(), qPrintable(list->objectName()));
            QVERIFY(!list->isEditable());
        }
        for (const char* option : {"Op1", "Op4"})
            QVERIFY(qobject_cast<QRadioButton*>(find(*m_form, option))->isChecked());
        for (const char* option : {"Op2", "Op3", "Op5", "Op6"})
            QVERIFY(!qobject_cast<QRadioButton*>(find(*m_form, option))->isChecked());
    }

    void allSixTabsShareOneRowEqually()
    {
        QTabBar* bar = m_form->tabs()->tabBar();
        const int width = m_form->tabs()->width();
        for (int i = 0; i < 6; ++i) {
            const QRect tab = bar->tabRect(i);
            QVERIFY2(qAbs(tab.width() - width / 6) <= 2, qPrintable(QString::number(tab.width())));
            QCOMPARE(tab.top(), bar->tabRect(0).top());
            QVERIFY2(qAbs(tab.height() - 35) <= 1, qPrintable(QString::number(tab.height())));
        }
        QVERIFY(bar->tabRect(5).right() < width);
    }

    // Every control is named uniquely and lies whole inside its frame, every frame inside its page.
    void everyControlFitsItsFrame()
    {
        QSet<QString> names;
        for (int i = 0; i < m_form->tabs()->count(); ++i) {
            showTab(*m_form, i);
            QWidget* page = m_form->tabs()->widget(i);
            for (QWidget* w : page->findChildren<QWidget*>()) {
                const QString name = w->objectName();
                if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
                    m_form->control(name) == w) {
                    QVERIFY2(!names.contains(name), qPrintable(name));
                    names.insert(name);
                }
                QWidget* parent = w->parentWidget();
                const bool ours = parent == page || qobject_cast<QGroupBox*>(parent);
                if (!ours)
                    continue;  // inner parts of a Qt widget
                QVERIFY2(parent->rect().contains(w->geometry()),
                         qPrintable(QStringLiteral("%1 in %2").arg(name, parent->objectName())));
            }
        }
    }

    void resizingMovesNothing()
    {
        const QRect before = m_form->tabs()->geometry();
        m_form->resize(800, 700);
        QCoreApplication::processEvents();
        QCOMPARE(m_form->tabs()->geometry(), before);
    }

    void enterOnAnyTabRunsTheMetricCalculator()
    {
        type(*m_form, "txtMD", "12");
        type(*m_form, "TXTTP", "1.75");
        for (int i = 0; i < m_form->tabs()->count(); ++i) {
            type(*m_form, "txtPiD", "");
            showTab(*m_form, i);
            QWidget* page = m_form->tabs()->widget(i);
            // Focus some control of the tab that is not a push button.
            QWidget* target = page->findChild<QLineEdit*>();
            if (!target)
                target = page->findChild<QRadioButton*>();
            if (!target)
                target = m_form->tabs()->tabBar();
            target->setFocus();
            expectNoMessage([&] { QTest::keyClick(target, Qt::Key_Return); });
            QCOMPARE(text(*m_form, "txtPiD"), QStringLiteral("12.37"));
        }
        QCOMPARE(m_form->tabs()->currentIndex(), m_form->tabs()->count() - 1);
    }

    void enterWithEmptyMetricFieldsTellsWhy()
    {
        auto* field = m_form->findChild<QLineEdit*>();
        const Message seen = answerMessage([&] { QTest::keyClick(field, Qt::Key_Enter); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.caption, QStringLiteral("米制普通螺纹"));
        QVERIFY(seen.text.contains(QStringLiteral("螺距")));
    }

    void enterOnAFocusedPushButtonClicksThatButton()
    {
        auto* button = new QPushButton(QStringLiteral("x"), m_form->tabs()->widget(0));
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&] { ++clicks; });
        button->setFocus();
        expectNoMessage([&] { QTest::keyClick(button, Qt::Key_Return); });
        QCOMPARE(clicks, 1);
        QVERIFY(text(*m_form, "txtPiD").isEmpty());
    }

    void escapeDoesNotCloseTheWindow()
    {
        QTest::keyClick(m_form->findChild<QLineEdit*>(), Qt::Key_Escape);
        QVERIFY(m_form->isVisible());
    }

    void typingIntoAResultFieldKeepsItsPattern()
    {
        type(*m_form, "txtmad1", "3");
        QCOMPARE(text(*m_form, "txtmad1"), QStringLiteral("3.00"));
        type(*m_form, "txtmad1", "35");
        QCOMPARE(text(*m_form, "txtmad1"), QStringLiteral("35.00"));
        type(*m_form, "txtmad1", "-5");
        QCOMPARE(text(*m_form, "txtmad1"), QStringLiteral("-5.00"));
        type(*m_form, "txtmad1", "abc");
        QCOMPARE(text(*m_form, "txtmad1"), QStringLiteral("abc"));
        type(*m_form, "txtmad1", "");
        QCOMPARE(text(*m_form, "txtmad1"), QString());
        type(*m_form, "txtPD1", "1");
        QCOMPARE(text(*m_form, "txtPD1"), QStringLiteral("1.000"));
        // A field without a pattern keeps what was typed.
        type(*m_form, "txtpd0", " 1.5");
        QCOMPARE(text(*m_form, "txtpd0"), QStringLiteral(" 1.5"));
    }

    void writingAFieldReformatsWithinTheWrite()
    {
        auto* field = qobject_cast<QLineEdit*>(find(*m_form, "txtPD7"));
        int changes = 0;
        connect(field, &QLineEdit::textChanged, [&] { ++changes; });
        m_form->setText("txtPD7", QStringLiteral(" 12.5"));
        QCOMPARE(field->text(), QStringLiteral("12.50"));
        QCOMPARE(changes, 2);
        m_form->setText("txtPD7", QStringLiteral("12.50"));
        QCOMPARE(changes, 2);
    }

private:
    Form* m_form = nullptr;
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
