#include "cli/calculate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "fields/number.h"
#include "fields/outcome.h"
#include "report/outputs.h"
#include "threads/lead_angle.h"
#include "threads/acme.h"
#include "threads/inch55.h"
#include "threads/metric.h"
#include "threads/trapezoidal.h"
#include "threads/unified.h"
#include "threads/worm.h"
#include "tools/converters.h"

namespace tarnwick::cli {
namespace {

using report::Calculation;

// Reads the request's fields as the window's handler does: the field rule, then the Single
// store; the first input too large for it is refused by its label and the rest is not read.
class Reader {
public:
    explicit Reader(const Request& request) : m_request(request) {}

    float single(const char* key)
    {
        const int i = index(key);
        if (!m_error.empty() || i < 0)
            return 0;
        if (const auto value = fields::toSingle(fields::readNumber(m_request.texts[i])))
            return *value;
        m_error = fields::tooLarge(m_request.calculation->inputs[i].zh).message;
        return 0;
    }

    double number(const char* key)
    {
        const int i = index(key);
        if (!m_error.empty() || i < 0)
            return 0;
        const double value = fields::readNumber(m_request.texts[i]);
        if (std::isfinite(value))
            return value;
        m_error = fields::tooLarge(m_request.calculation->inputs[i].zh).message;
        return 0;
    }

    int choice(const char* key) const
    {
        const int i = choiceIndex(*m_request.calculation, key);
        return i < 0 ? 0 : m_request.choices[i];
    }

    const std::string& error() const { return m_error; }

private:
    int index(const char* key) const { return inputIndex(*m_request.calculation, key); }

    const Request& m_request;
    std::string m_error;
};

struct Computed {
    std::string error;
    std::vector<report::Output> outputs;
    bool fourDecimals = false;
    std::vector<threads::lead::Correction> leadAngles;  // one per M value of a thread
};

Computed failed(const std::string& message)
{
    Computed computed;
    computed.error = message;
    return computed;
}

template <class Result>
Computed take(const fields::Outcome<Result>& out, bool fourDecimals = false)
{
    if (!out)
        return failed(out.failure().message);
    Computed computed;
    computed.outputs = report::outputs(*out);
    computed.fourDecimals = fourDecimals;
    return computed;
}

// A thread's results with the lead-angle correction of each of its M values.
template <class Input, class Result>
Computed take(const Input& input, const fields::Outcome<Result>& out, bool fourDecimals = false)
{
    Computed computed = take(out, fourDecimals);
    if (out)
        computed.leadAngles = threads::lead::corrections(input, *out);
    return computed;
}

// The inputs the three inch tabs share, in the order their handlers read them: the size in
// whole inches, numerator and denominator, the threads per inch and the wire.
template <class Input>
void readInchThread(Reader& in, Input& input)
{
    input.whole = in.single("whole");
    input.numerator = in.single("numerator");
    input.denominator = in.single("denominator");
    input.tpi = in.single("tpi");
    input.wire = in.number("wire");
}

Computed trapezoidal(const Request& request)
{
    using namespace threads::trapezoidal;
    Reader in(request);
    Input input{};
    input.d = in.single("diameter");
    input.p = in.single("pitch");
    input.wire = in.number("wire");
    if (!in.error().empty())
        return failed(in.error());
    constexpr External kExternal[] = {External::h7, External::e7, External::e8, External::c8};
    constexpr Internal kInternal[] = {Internal::H7, Internal::H8};
    input.external = kExternal[in.choice("external")];
    input.internal = kInternal[in.choice("internal")];
    return take(input, compute(input));
}

Computed metric(const Request& request)
{
    using namespace threads::metric;
    Reader in(request);
    Input input{};
    input.d = in.single("diameter");
    input.p = in.single("pitch");
    if (!in.error().empty())
        return failed(in.error());
    constexpr External kExternal[] = {External::f6, External::g6, External::h6};
    constexpr Internal kInternal[] = {Internal::H5, Internal::H6, Internal::H7};
    input.external = kExternal[in.choice("external")];
    input.internal = kInternal[in.choice("internal")];
    return take(input, compute(input));
}

Computed unified(const Request& request)
{
    using namespace threads::unified;
    Reader in(request);
    Input input{};
    readInchThread(in, input);
    if (!in.error().empty())
        return failed(in.error());
    constexpr Class kClasses[] = {Class::AB1, Class::AB2, Class::AB3};
    input.cls = kClasses[in.choice("class")];
    // The nut's minor diameter in inches keeps four decimals under 3A(B), three otherwise.
    return take(input, compute(input), input.cls == Class::AB3);
}

Computed acme(const Request& request)
{
    using namespace threads::acme;
    Reader in(request);
    Input input{};
    readInchThread(in, input);
    if (!in.error().empty())
        return failed(in.error());
    constexpr Class kClasses[] = {Class::G2, Class::G3, Class::G4};
    input.cls = kClasses[in.choice("class")];
    return take(input, compute(input));
}

Computed inch55(const Request& request)
{
    using namespace threads::inch55;
    Reader in(request);
    Input input{};
    readInchThread(in, input);
    if (!in.error().empty())
        return failed(in.error());
    return take(input, compute(input));
}

Computed worm(const Request& request)
{
    using namespace threads::worm;
    Reader in(request);
    Input input{};
    input.d1 = in.single("diameter");
    input.m = in.single("module");
    input.z1 = in.single("starts");
    if (!in.error().empty())
        return failed(in.error());
    return take(input, compute(input));
}

Computed inchToMm(const Request& request)
{
    Reader in(request);
    tools::SizeInput input{};
    input.inches = in.single("inches");
    if (!in.error().empty())
        return failed(in.error());
    return take(tools::convertSize(input));
}

Computed limitsToMm(const Request& request)
{
    Reader in(request);
    tools::LimitsInput input{};
    input.w1 = in.single("first");
    input.w2 = in.single("second");
    if (!in.error().empty())
        return failed(in.error());
    return take(tools::convertLimits(input));
}

Computed compute(const Request& request)
{
    const Calculation* c = request.calculation;
    if (c == &report::kTrapezoidal)
        return trapezoidal(request);
    if (c == &report::kMetric)
        return metric(request);
    if (c == &report::kUnified)
        return unified(request);
    if (c == &report::kAcme)
        return acme(request);
    if (c == &report::kInch55)
        return inch55(request);
    if (c == &report::kWorm)
        return worm(request);
    if (c == &report::kInchToMm)
        return inchToMm(request);
    return limitsToMm(request);
}

// Where each result row's field stands among the outputs. The outputs come in one fixed order
// per calculation, so this is worked out once.
const std::vector<std::size_t>& positions(const Calculation& c, const std::vector<report::Output>& outputs)
{
    static std::map<const Calculation*, std::vector<std::size_t>> cache;
    const auto [it, added] = cache.try_emplace(&c);
    if (added)
        for (const report::Row& row : c.results) {
            const auto at = std::find_if(outputs.begin(), outputs.end(), [&](const report::Output& o) {
                return std::strcmp(o.field, row.field) == 0;
            });
            it->second.push_back(static_cast<std::size_t>(at - outputs.begin()));
        }
    return it->second;
}

std::optional<threads::lead::Figures> leadAngleOf(const std::vector<threads::lead::Correction>& corrections,
                                                  const char* field)
{
    for (const threads::lead::Correction& c : corrections)
        if (std::strcmp(c.field, field) == 0)
            return c.figures;
    return std::nullopt;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

}  // namespace

Request::Request(const Calculation& calculation)
    : calculation(&calculation), texts(calculation.inputs.size()), choices(calculation.choices.size(), 0)
{
}

Answer calculate(const Request& request)
{
    Computed computed = compute(request);
    Answer answer;
    if (!computed.error.empty()) {
        answer.error = std::move(computed.error);
        return answer;
    }
    const Calculation& c = *request.calculation;
    const std::vector<std::size_t>& at = positions(c, computed.outputs);
    const bool leaveOutWire = !request.wire && takesWire(c);
    answer.results.reserve(c.results.size());
    for (std::size_t i = 0; i < c.results.size(); ++i) {
        const report::Row& row = c.results[i];
        if (leaveOutWire && measuredOverWire(c, row))
            continue;
        if (row.figure != report::Figure::Field) {
            if (const auto figures = leadAngleOf(computed.leadAngles, row.field))
                answer.results.push_back({&row, report::leadText(row, *figures), {},
                                          report::leadValue(row, *figures)});
            continue;
        }
        if (at[i] >= computed.outputs.size())
            continue;
        std::string& written = computed.outputs[at[i]].text;
        std::string text = report::shown(row, written, computed.fourDecimals);
        answer.results.push_back({&row, std::move(text), std::move(written)});
    }
    return answer;
}

double Shown::value() const
{
    if (figure)
        return *figure;
    return std::strtod(written.c_str(), nullptr);
}

int inputIndex(const Calculation& calculation, std::string_view key)
{
    for (std::size_t i = 0; i < calculation.inputs.size(); ++i)
        if (key == calculation.inputs[i].key)
            return static_cast<int>(i);
    return -1;
}

int choiceIndex(const Calculation& calculation, std::string_view key)
{
    for (std::size_t i = 0; i < calculation.choices.size(); ++i)
        if (key == calculation.choices[i].key)
            return static_cast<int>(i);
    return -1;
}

bool takesWire(const Calculation& calculation)
{
    return inputIndex(calculation, "wire") >= 0;
}

bool measuredOverWire(const Calculation& calculation, const report::Row& row)
{
    // The best wire is worked out from the pitch alone; everything else in the wire frame is
    // a measurement over the chosen wire.
    return takesWire(calculation) && row.group == report::Group::Wire && std::strcmp(row.key, "best_wire") != 0;
}

std::optional<Size> parseSize(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return std::nullopt;
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        if (text.find(' ') != std::string_view::npos)
            return std::nullopt;
        return Size{std::string(text), {}, {}};
    }
    if (text.find('/', slash + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view before = text.substr(0, slash);
    const std::string_view denominator = trimmed(text.substr(slash + 1));
    // The fraction follows the last blank or dash; one in front is the fraction's own sign.
    const std::size_t separator = before.find_last_of(" -");
    Size size;
    std::string_view numerator = before;
    if (separator != std::string_view::npos && separator > 0) {
        const std::string_view whole = trimmed(before.substr(0, separator));
        if (whole.empty() || whole.find(' ') != std::string_view::npos)
            return std::nullopt;
        size.whole = whole;
        numerator = before.substr(separator + 1);
    }
    numerator = trimmed(numerator);
    if (numerator.empty() || denominator.empty() || numerator.find(' ') != std::string_view::npos ||
        denominator.find(' ') != std::string_view::npos)
        return std::nullopt;
    size.numerator = numerator;
    size.denominator = denominator;
    return size;
}

std::optional<int> parseChoice(const report::Choice& choice, std::string_view text)
{
    text = trimmed(text);
    for (std::size_t i = 0; i < choice.options.size(); ++i) {
        const std::string_view caption = choice.options[i].caption;
        if (text == caption || text == caption.substr(0, caption.find('(')))
            return static_cast<int>(i);
    }
    return std::nullopt;
}

std::string acceptedChoices(const report::Choice& choice)
{
    std::string shortForms, captions;
    bool differ = false;
    for (const report::Option& option : choice.options) {
        const std::string_view caption = option.caption;
        const std::string_view shortForm = caption.substr(0, caption.find('('));
        differ = differ || shortForm != caption;
        (shortForms.empty() ? shortForms : shortForms.append(", ")).append(shortForm);
        (captions.empty() ? captions : captions.append(", ")).append(caption);
    }
    return differ ? shortForms + ", " + captions : shortForms;
}

bool isWire(std::string_view text)
{
    return fields::readNumber(text) > 0;
}

}  // namespace tarnwick::cli
