// The tab strip draws every caption, in both languages, from the face cut for it at build time,
// and that face draws each of their characters as the installed sans face (黑体) does.
#include <QPainterPath>
#include <QRawFont>
#include <QTabBar>
#include <QTabWidget>
#include <QTextLayout>
#include <QtTest>

#include "common/window/language.h"
#include "tarnwick/window/fonts.h"
#include "tarnwick/window/form.h"

using namespace common::window;
using namespace tarnwick::window;

class TabStripTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { useLanguage(Language::Chinese); }

    void captionsFromTheCutFace_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("zh") << Language::Chinese;
        QTest::newRow("en") << Language::English;
    }

    void captionsFromTheCutFace()
    {
        QFETCH(Language, language);
        useLanguage(language);
        Form form;
        const QTabBar* bar = form.tabs()->tabBar();
        const QRawFont sans = QRawFont::fromFont(chinese("黑体", 9));
        QCOMPARE(sans.familyName().toLower(), QStringLiteral("noto sans cjk sc"));
        for (int i = 0; i < bar->count(); ++i) {
            const QString caption = bar->tabText(i);
            // Laid out as the strip lays it out, each run (Latin and Han apart) from the cut face.
            QTextLayout layout(caption, bar->font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const QList<QGlyphRun> runs = layout.glyphRuns();
            QVERIFY(!runs.isEmpty());
            for (const QGlyphRun& run : runs)
                QVERIFY2(run.rawFont().familyName().toLower() == QStringLiteral("tarnwick tabs"),
                         qPrintable(caption));
            const QRawFont cut = runs.front().rawFont();
            // The same outline and advance as the installed face gives the character.
            for (const QChar c : caption) {
                const QString one(c);
                const quint32 mine = cut.glyphIndexesForString(one).value(0);
                const quint32 theirs = sans.glyphIndexesForString(one).value(0);
                QVERIFY2(mine != 0 && theirs != 0, qPrintable(one));
                QVERIFY2(cut.pathForGlyph(mine) == sans.pathForGlyph(theirs), qPrintable(one));
                QCOMPARE(cut.advancesForGlyphIndexes({mine}),
                         sans.advancesForGlyphIndexes({theirs}));
            }
        }
    }
};

QTEST_MAIN(TabStripTest)
#include "tab_strip_test.moc"
