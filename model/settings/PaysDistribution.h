#pragma once
// The country the installation is distributed in. Some texts read from older
// files and imports depend on it (the abbreviations of civilities, for one).
// It is France from the start and the program never sets another; tests
// change it through DefinirPaysDeDistribution.

#include "core/meta/TypeInfo.h"

#include <cstdint>

namespace vsm {

enum TypeInfoBasePaysDistribution : uint8_t {
    IBP_FRANCE,
    IBP_ITALIE,
    IBP_BELGIQUE,
    IBP_SUISSE,
    IBP_PAYSBAS,
    IBP_ALLEMAGNE,
    IBP_ANGLETERRE,
    IBP_MAROC
};

namespace detail {
inline constexpr const char* NomsTypeInfoBasePaysDistribution[] = {"IBP_FRANCE",     "IBP_ITALIE",  "IBP_BELGIQUE",
                                                                   "IBP_SUISSE",     "IBP_PAYSBAS", "IBP_ALLEMAGNE",
                                                                   "IBP_ANGLETERRE", "IBP_MAROC"};
} // namespace detail
inline constexpr TTypeInfo TypeInfoTypeInfoBasePaysDistribution{.Kind = tkEnumeration,
                                                                .Nom = "TypeInfoBasePaysDistribution",
                                                                .Taille = 1,
                                                                .OrdType = TOrdType::otUByte,
                                                                .MinValue = 0,
                                                                .MaxValue = 7,
                                                                .NomsValeurs =
                                                                    detail::NomsTypeInfoBasePaysDistribution};

// The process-wide country of distribution.
TypeInfoBasePaysDistribution PaysDeDistribution();
// Replaces it and answers the former one (tests).
TypeInfoBasePaysDistribution DefinirPaysDeDistribution(TypeInfoBasePaysDistribution APays);

// Sets the country for the life of the object and puts the former one back (tests).
class TPaysDeDistributionTemporaire {
public:
    explicit TPaysDeDistributionTemporaire(TypeInfoBasePaysDistribution APays)
        : FAncien(DefinirPaysDeDistribution(APays)) {}
    ~TPaysDeDistributionTemporaire() { DefinirPaysDeDistribution(FAncien); }
    TPaysDeDistributionTemporaire(const TPaysDeDistributionTemporaire&) = delete;
    TPaysDeDistributionTemporaire& operator=(const TPaysDeDistributionTemporaire&) = delete;

private:
    TypeInfoBasePaysDistribution FAncien;
};

} // namespace vsm
