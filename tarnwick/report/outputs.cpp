// Each calculation's results in the order the window writes them into its fields.
#include "report/outputs.h"

#include "fields/number.h"

namespace tarnwick::report {

Output::Output(const char* field, float value)
    : field(field), text(fields::writeNumber(value)), value(value)
{
}
Output::Output(const char* field, double value)
    : field(field), text(fields::writeNumber(value)), value(value)
{
}

std::vector<Output> outputs(const threads::trapezoidal::Result& r)
{
    return {{"txtmad1t", r.txtmad1t}, {"txtMad4t", r.txtMad4t}, {"txtPat1t", r.txtPat1t},
            {"txtZ", r.txtZ}, {"txtPat4t", r.txtPat4t}, {"txtwy5", r.txtwy5}, {"txtwx5", r.txtwx5},
            {"txtinst1t", r.txtinst1t}, {"txtinst4t", r.txtinst4t}, {"txtins1t", r.txtins1t},
            {"txtins4t", r.txtins4t}, {"txtwy6", r.txtwy6}, {"txtwx6", r.txtwx6},
            {"txtPD1t", r.txtPD1t}, {"txtPiDt", r.txtPiDt}, {"txtText100", r.txtText100},
            {"txtPiD1t", r.txtPiD1t}};
}

std::vector<Output> outputs(const threads::metric::Result& r)
{
    return {{"txtPiD", r.txtPiD}, {"txtPiD1", r.txtPiD1}, {"txtPiD2", r.txtPiD2},
            {"txtmad1", r.txtmad1}, {"txtMad3", r.txtMad3}, {"txtMad4", r.txtMad4},
            {"txtPat1", r.txtPat1}, {"txtPat3", r.txtPat3}, {"txtPat4", r.txtPat4},
            {"txtPD1", r.txtPD1}, {"txtpd0", r.txtpd0}, {"txtinst1", r.txtinst1},
            {"txtinst4", r.txtinst4}, {"txtins1", r.txtins1}, {"txtPD5", r.txtPD5},
            {"txtPD6", r.txtPD6}, {"txtPD7", r.txtPD7}, {"txtins4", r.txtins4},
            {"txtwy3", r.txtwy3}, {"txtwy4", r.txtwy4}, {"txtwx3", r.txtwx3}, {"txtwx4", r.txtwx4}};
}

std::vector<Output> outputs(const threads::unified::Result& r)
{
    return {{"txtmdn1", r.txtmdn1}, {"txtMdn2", r.txtMdn2}, {"txtMdn3", r.txtMdn3},
            {"txtMdn4", r.txtMdn4}, {"txtPt1", r.txtPt1}, {"txtPt2", r.txtPt2},
            {"txtPt3", r.txtPt3}, {"txtPt4", r.txtPt4}, {"txtwy1", r.txtwy1}, {"txtwx1", r.txtwx1},
            {"txtin1", r.txtin1}, {"txtin2", r.txtin2}, {"txtin3", r.txtin3}, {"txtin4", r.txtin4},
            {"txtns1", r.txtns1}, {"txtns2", r.txtns2}, {"txtns3", r.txtns3}, {"txtns4", r.txtns4},
            {"txtwy2", r.txtwy2}, {"txtwx2", r.txtwx2}, {"txtPDn", r.txtPDn}, {"txtPi", r.txtPi},
            {"txtPi1", r.txtPi1}};
}

std::vector<Output> outputs(const threads::acme::Result& r)
{
    return {{"txtmad1a", r.txtmad1a}, {"txtMad2a", r.txtMad2a}, {"txtMad3a", r.txtMad3a},
            {"txtMad4a", r.txtMad4a}, {"txtPat1a", r.txtPat1a}, {"txtPat2a", r.txtPat2a},
            {"txtPat3a", r.txtPat3a}, {"txtPat4a", r.txtPat4a}, {"txtmin1a", r.txtmin1a},
            {"txtmin2a", r.txtmin2a}, {"txtmin3a", r.txtmin3a}, {"txtmin4a", r.txtmin4a},
            {"txtwy7", r.txtwy7}, {"txtwx7", r.txtwx7}, {"txtin1a", r.txtin1a},
            {"txtin2a", r.txtin2a}, {"txtin3a", r.txtin3a}, {"txtin4a", r.txtin4a},
            {"txtinst1a", r.txtinst1a}, {"txtinst2a", r.txtinst2a}, {"txtinst3a", r.txtinst3a},
            {"txtinst4a", r.txtinst4a}, {"txtins1a", r.txtins1a}, {"txtins2a", r.txtins2a},
            {"txtins3a", r.txtins3a}, {"txtins4a", r.txtins4a}, {"txtwy8", r.txtwy8},
            {"txtwx8", r.txtwx8}, {"txtPD1a", r.txtPD1a}, {"txtPiDa", r.txtPiDa},
            {"txtPiD1a", r.txtPiD1a}};
}

std::vector<Output> outputs(const threads::inch55::Result& r)
{
    return {{"txtMdn300", r.txtMdn300}, {"txtPt300", r.txtPt300}, {"txtwy100", r.txtwy100},
            {"txtwx100", r.txtwx100}, {"txtin300", r.txtin300}, {"txtns300", r.txtns300},
            {"txtwy200", r.txtwy200}, {"txtwx200", r.txtwx200}, {"txtD", r.txtD},
            {"txtPDn00", r.txtPDn00}, {"txtPi00", r.txtPi00}};
}

std::vector<Output> outputs(const threads::worm::Result& r)
{
    return {{"txtde1", r.txtde1}, {"txtdi1", r.txtdi1}, {"txtText1", r.txtText1},
            {"txttn", r.txttn}, {"txtan", r.txtan}, {"txtq", r.txtq}, {"txtF", r.txtF},
            {"txtd0", r.txtd0}, {"txtm5", r.txtm5}};
}

std::vector<Output> outputs(const tools::SizeResult& r)
{
    return {{"txtText2000", r.txtText2000}};
}

std::vector<Output> outputs(const tools::LimitsResult& r)
{
    return {{"txtwys3", r.txtwys3}, {"txtwys4", r.txtwys4}, {"txtwys5", r.txtwys5},
            {"txtwys6", r.txtwys6}, {"txtwys7", r.txtwys7}, {"txtwys8", r.txtwys8}};
}

}  // namespace tarnwick::report
