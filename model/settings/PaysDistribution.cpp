#include "model/settings/PaysDistribution.h"

#include <atomic>

namespace vsm {

namespace {
std::atomic<TypeInfoBasePaysDistribution> GPaysDeDistribution{IBP_FRANCE};
} // namespace

TypeInfoBasePaysDistribution PaysDeDistribution() { return GPaysDeDistribution.load(); }

TypeInfoBasePaysDistribution DefinirPaysDeDistribution(TypeInfoBasePaysDistribution APays) {
    return GPaysDeDistribution.exchange(APays);
}

} // namespace vsm
