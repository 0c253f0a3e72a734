#pragma once
// A calculation's results as the window writes them: field by field, in the window's order,
// each with WriteNumber's text (7 significant digits for a Single, 15 for a double) and its value.
#include <string>
#include <vector>

#include "threads/acme.h"
#include "threads/inch55.h"
#include "threads/metric.h"
#include "threads/trapezoidal.h"
#include "threads/unified.h"
#include "threads/worm.h"
#include "tools/converters.h"

namespace tarnwick::report {

struct Output {
    Output(const char* field, float value);
    Output(const char* field, double value);
    const char* field;
    std::string text;  // WriteNumber's text, before any display pattern
    double value;
};

std::vector<Output> outputs(const threads::trapezoidal::Result& r);
std::vector<Output> outputs(const threads::metric::Result& r);
std::vector<Output> outputs(const threads::unified::Result& r);
std::vector<Output> outputs(const threads::acme::Result& r);
std::vector<Output> outputs(const threads::inch55::Result& r);
std::vector<Output> outputs(const threads::worm::Result& r);
std::vector<Output> outputs(const tools::SizeResult& r);
std::vector<Output> outputs(const tools::LimitsResult& r);

}  // namespace tarnwick::report
