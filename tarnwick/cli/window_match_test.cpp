// The same cases through the window and through tarnwick-cli: every field the window shows
// must come out of the command line character for character, and a refusal with the
// window's message. The window side types, chooses and clicks as a user; the command line
// side runs the real option parsing and reads its JSON.
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tarnwick/catalog/designation.h"
#include "tarnwick/cli/app.h"
#include "tarnwick/cli/calculate.h"
#include "window_fixture.h"

using namespace tarnwick;
using namespace tarnwick::window::test;

namespace {

// The command line speaks the window's Chinese under a C locale.
[[maybe_unused]] const bool kCLocale = ::setenv("LC_ALL", "C.UTF-8", 1) == 0;

struct Case {
    const char* name;
    std::vector<std::string> args;  // the command and its options, as typed on the command line
    // For a text the window reads by its field rule but that is not one number: what the
    // command line's refusal says instead of computing.
    const char* cliRefuses = nullptr;
};

// The tab and the button each command stands for.
struct Place {
    const char* command;
    int tab;
    const char* button;
};
constexpr Place kPlaces[] = {
    {"trapezoidal", 0, "Command3"}, {"metric", 1, "Command1"}, {"unified", 2, "Command7"},
    {"acme", 3, "Command5"},        {"worm", 4, "Command2"},   {"inch-mm", 4, "Command1000"},
    {"limits-mm", 4, "Command4"},   {"inch55", 5, "Command700"},
};

const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        // The worked examples of the guide.
        {"trapezoidal 40x7 7e/7H wire", {"trapezoidal", "--diameter", "40", "--pitch", "7", "--external", "7e", "--internal", "7H", "--wire", "3.580"}},
        {"metric M12x1.75 6g/6H", {"metric", "--diameter", "12", "--pitch", "1.75", "--external", "6g", "--internal", "6H"}},
        {"unified 1/4-20 2A wire", {"unified", "--size", "1/4", "--tpi", "20", "--class", "2A(B)", "--wire", "0.724"}},
        {"acme 1-5 2G wire", {"acme", "--size", "1", "--tpi", "5", "--class", "2G", "--wire", "2.595"}},
        {"worm 22.4 m2 z1", {"worm", "--diameter", "22.4", "--module", "2", "--starts", "1"}},
        {"inch-mm 1.1", {"inch-mm", "--inches", "1.1"}},
        {"limits-mm 0.5 0.502", {"limits-mm", "--first", "0.502", "--second", "0.5"}},
        {"inch55 1/2-12 wire", {"inch55", "--size", "1/2", "--tpi", "12", "--wire", "1.157"}},
        // Other classes, the three-decimal and four-decimal minor diameters, sizes in parts.
        {"trapezoidal 8c/8H no wire", {"trapezoidal", "--diameter", "52", "--pitch", "8", "--external", "8c", "--internal", "8H"}},
        {"metric 6f/7H fine", {"metric", "--diameter", "20", "--pitch", "1.5", "--external", "6f", "--internal", "7H"}},
        {"metric 64x6 over no wire", {"metric", "--diameter", "64", "--pitch", "6"}},
        {"acme 1-7 no tip width", {"acme", "--size", "1", "--tpi", "7"}},
        {"inch55 9/16-12 no tap drill", {"inch55", "--size", "9/16", "--tpi", "12"}},
        {"metric 6h/5H", {"metric", "--diameter", "6", "--pitch", "1", "--external", "6h", "--internal", "5H"}},
        {"unified 1-1/4 3A", {"unified", "--size", "1-1/4", "--tpi", "7", "--class", "3A", "--wire", "2.595"}},
        {"unified 1 1/2 1A", {"unified", "--size", "1 1/2", "--tpi", "12", "--class", "1A"}},
        {"unified by parts", {"unified", "--whole", "", "--numerator", "3", "--denominator", "8", "--tpi", "16"}},
        {"acme 3/4 4G", {"acme", "--size", "3/4", "--tpi", "6", "--class", "4G", "--wire", "2.217"}},
        {"acme 1-1/2 3G", {"acme", "--size", "1-1/2", "--tpi", "4", "--class", "3G"}},
        {"inch55 1 8", {"inch55", "--size", "1", "--tpi", "8", "--wire", "1.833"}},
        {"worm 2 starts", {"worm", "--diameter", "40", "--module", "4", "--starts", "2"}},
        {"numbers as the field reads them", {"metric", "--diameter", " 1 2 ", "--pitch", "1.75mm"},
         "--diameter：“ 1 2 ”不是一个数"},
        {"exponent and hex", {"inch-mm", "--inches", "&H10"}, "--inches：“&H10”不是一个数"},
        {"exponent", {"inch-mm", "--inches", "1e1"}},
        // Refusals: the calculator's own, and an input too large for a Single.
        {"metric pitch 0", {"metric", "--diameter", "12", "--pitch", "0"}},
        {"metric between series", {"metric", "--diameter", "11.5", "--pitch", "1.5"}},
        {"metric diameter too large", {"metric", "--diameter", "1e39", "--pitch", "1"}},
        {"trapezoidal pitch too large", {"trapezoidal", "--diameter", "40", "--pitch", "4e38"}},
        {"unified tpi 0", {"unified", "--size", "1/4", "--tpi", "0"}},
        {"unified empty size", {"unified", "--tpi", "20"}},
        {"acme negative tpi", {"acme", "--size", "1", "--tpi", "-5"}},
        {"inch55 tpi 0", {"inch55", "--size", "1/2", "--tpi", "0"}},
        {"worm module 0", {"worm", "--diameter", "22.4", "--module", "0", "--starts", "1"}},
        {"inch-mm too large", {"inch-mm", "--inches", "1e38"}},
        {"limits-mm second too large", {"limits-mm", "--first", "1", "--second", "-5e38"}},
    };
    return all;
}

const Place& placeOf(const std::string& command)
{
    for (const Place& place : kPlaces)
        if (command == place.command)
            return place;
    qFatal("no tab for %s", command.c_str());
}

// What the window shows after the case's typing and clicking: the message, or each field.
struct Seen {
    QString message;
    std::vector<std::pair<std::string, QString>> fields;  // key, text
    std::set<std::string> blank;  // keys of the fields whose figure is none (an M value over no wire)
};

Seen throughWindow(const Case& c)
{
    const catalog::Calculation& calc = *catalog::find(c.args[0]);
    const Place& place = placeOf(c.args[0]);
    window::Form form;
    form.show();
    showTab(form, place.tab);
    for (std::size_t i = 1; i + 1 < c.args.size(); i += 2) {
        const std::string key = c.args[i].substr(2);
        const QString value = QString::fromStdString(c.args[i + 1]);
        if (key == "size") {
            const auto size = cli::parseSize(c.args[i + 1]);
            const char* names[] = {"whole", "numerator", "denominator"};
            const std::string parts[] = {size->whole, size->numerator, size->denominator};
            for (int k = 0; k < 3; ++k)
                type(form, calc.inputs[cli::inputIndex(calc, names[k])].field, QString::fromStdString(parts[k]));
        } else if (const int in = cli::inputIndex(calc, key); in >= 0) {
            if (key == "wire")
                choose(form, calc.inputs[in].field, value);
            else
                type(form, calc.inputs[in].field, value);
        } else {
            const catalog::Choice& choice = calc.choices[cli::choiceIndex(calc, key)];
            select(form, choice.options[*cli::parseChoice(choice, c.args[i + 1])].field);
        }
    }
    Seen seen;
    const Message box = answerMessage([&] { click(form, place.button); });
    if (box.shown) {
        seen.message = box.text;
        return seen;
    }
    for (const catalog::Row& row : calc.results) {
        if (row.figure == catalog::Figure::Field) {
            seen.fields.emplace_back(row.key, text(form, row.field));
            if (form.blank(row.field))
                seen.blank.insert(row.key);
            continue;
        }
        // The lead-angle figures the M value's tooltip tells, each as its own text.
        const auto figures = form.leadAngle(row.field);
        if (!figures)
            continue;
        const QString figure = QString::fromStdString(catalog::leadText(row, *figures));
        const auto* field = qobject_cast<QWidget*>(form.control(QString::fromUtf8(row.field)));
        if (!field->toolTip().contains(figure))
            qFatal("the tooltip of %s does not tell %s", row.field, qPrintable(figure));
        seen.fields.emplace_back(row.key, figure);
    }
    return seen;
}

struct Run {
    int status;
    nlohmann::json json;
    std::string err;
};

Run throughCommandLine(const Case& c)
{
    std::vector<const char*> argv{"tarnwick-cli"};
    for (const std::string& arg : c.args)
        argv.push_back(arg.c_str());
    argv.push_back("--format");
    argv.push_back("json");
    std::istringstream in;
    std::ostringstream out, err;
    const int status = cli::run(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {status, out.str().empty() ? nlohmann::json() : nlohmann::json::parse(out.str()), err.str()};
}

}  // namespace

class CliWindowMatchTest : public QObject {
    Q_OBJECT

private slots:
    void sameFiguresAndRefusals_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].name) << static_cast<int>(i);
    }

    void sameFiguresAndRefusals()
    {
        QFETCH(int, index);
        const Case& c = cases()[static_cast<std::size_t>(index)];
        const Seen window = throughWindow(c);
        const Run cli = throughCommandLine(c);
        if (c.cliRefuses) {
            QCOMPARE(cli.status, cli::kExitUsage);
            QVERIFY2(cli.err.find(c.cliRefuses) != std::string::npos, cli.err.c_str());
            return;
        }
        if (!window.message.isEmpty()) {
            QCOMPARE(cli.status, cli::kExitRefused);
            QCOMPARE(QString::fromStdString(cli.json.at("error").get<std::string>()), window.message);
            QCOMPARE(QString::fromStdString(cli.err), window.message + '\n');
            return;
        }
        QCOMPARE(cli.status, cli::kExitOk);
        const nlohmann::json& results = cli.json.at("results");
        const bool wire = std::find(c.args.begin(), c.args.end(), "--wire") != c.args.end();
        const catalog::Calculation& calc = *catalog::find(c.args[0]);
        std::size_t compared = 0;
        for (const auto& [key, shown] : window.fields) {
            const catalog::Row& row = *std::find_if(calc.results.begin(), calc.results.end(),
                                                   [&](const catalog::Row& r) { return key == r.key; });
            if (!wire && cli::measuredOverWire(calc, row)) {
                // Left out without a wire: the window's figure over no wire means nothing.
                QVERIFY2(!results.contains(key), key.c_str());
                continue;
            }
            QVERIFY2(results.contains(key), key.c_str());
            if (window.blank.count(key) > 0) {
                // No figure (no measurement, no table entry): the window keeps its text, the
                // command line leaves it empty and says why.
                QCOMPARE(results.at(key), nlohmann::json(""));
                QVERIFY2(cli.json.contains("note"), cli.json.dump().c_str());
                ++compared;
                continue;
            }
            QCOMPARE(QString::fromStdString(results.at(key).at("text").get<std::string>()), shown);
            ++compared;
        }
        // Beyond the window's fields only the results the tab has no field for: the designation
        // and, on the metric tab, the table limits.
        std::size_t extras = 0;
        for (const catalog::Row& row : catalog::extraResults(calc))
            extras += results.contains(row.key) ? 1 : 0;
        QCOMPARE(results.size(), compared + extras);
    }
};

QTEST_MAIN(CliWindowMatchTest)
#include "window_match_test.moc"
