#pragma once
// A thread calculation named as a drawing names it: a designation read into the inputs and
// classes of its tab, the designation of what the tab computed written the standards' way
// (internal class first), and on the metric tab GB/T 197's table limits of the classes chosen.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tarnwick/catalog/catalog.h"
#include "tarnwick/standards/designation.h"

namespace tarnwick::catalog {

// Puts a designation's size, pitch and classes into the texts and choices of a calculation
// (one text per input row, one option index per choice); what the designation leaves out keeps
// its text or option. Returns the refusal, in Chinese, or "" when taken: a thread of another
// kind than the tab's, or a class the tab does not offer (naming those it offers).
std::string designate(const Calculation& calculation, const standards::Designation& designation,
                      std::span<std::string> texts, std::span<int> choices);

// The designation of what a calculation computes from these texts and choices, the standards'
// way: M12×1.75-6H/6g, Tr40×7-7H/7e, 1/4-20 UNC-2B/2A. `given` (the designation the inputs
// were read from) keeps what the inputs cannot hold: hand, lead and starts, a gauge number, the
// series. Empty for a calculation without a thread, or when the inputs are no size.
std::string designationOf(const Calculation& calculation, std::span<const std::string> texts,
                          std::span<const int> choices, const standards::Designation* given = nullptr);

// The results a calculation has beside its tab's fields: the designation, and on the metric
// tab the table limits d_max d_min d2_max d2_min D2_min D2_max D1_min D1_max D_min. A table
// limit's `field` is the tab's field it stands beside ("" for D min, which has none).
std::span<const Row> extraResults(const Calculation& calculation);

// The texts of the extra results for these inputs, in the order of extraResults(); a table
// limit the table does not define for the class and size is empty, and `note` says why.
struct Extras {
    std::vector<std::optional<std::string>> texts;
    std::vector<double> values;  // beside each text, a table limit's figure in mm; 0 for the designation
    std::string note;            // in Chinese, as the table library words it
};
Extras extras(const Calculation& calculation, std::span<const std::string> texts, std::span<const int> choices,
              const standards::Designation* given = nullptr);
// The same for the inputs of a batch row, worked out once for the same texts and choices while
// they are kept (1,024 per thread, four to a hash; a new one takes the place of the one asked
// for least lately). Valid until the next call.
const Extras& keptExtras(const Calculation& calculation, std::span<const std::string> texts,
                         std::span<const int> choices);

// The table limit for the tab's field in these inputs as a tooltip gives it, "GB/T 197: 10.829",
// or "" when the field has none or the table does not define it.
std::string tableLimitTip(const Calculation& calculation, const char* field, std::span<const std::string> texts,
                          std::span<const int> choices);

}  // namespace tarnwick::catalog
