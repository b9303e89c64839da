#include "model/tables/Type_InformationBase.h"

#include "model/settings/PaysDistribution.h"

namespace vsm {

namespace {

std::optional<TypeDescriptionApplication>& Description() {
    static std::optional<TypeDescriptionApplication> description;
    return description;
}

} // namespace

TypeVersion VersionDepuisInfoBase(const TypeInfoBaseVersion& AInfo) {
    return TypeVersion({uint8_t(AInfo.NoVersion), uint8_t(AInfo.NoSousVersion), uint8_t(AInfo.NoRelease),
                        uint8_t(AInfo.NoSousRelease)},
                       AInfo.NomApplication);
}

TypeInfoBaseVersion InfoBaseDepuisVersion(const TypeVersion& AVersion) {
    const TypeVersion v(AVersion, 4);
    TypeInfoBaseVersion r;
    r.NomApplication = AVersion.NomApplication;
    r.NoVersion = v.Numeros[0];
    r.NoSousVersion = v.Numeros[1];
    r.NoRelease = v.Numeros[2];
    r.NoSousRelease = v.Numeros[3];
    return r;
}

TypeInfoBaseTypeApplication TypeApplicationDepuisGenre(uint32_t AGenre) {
    const uint32_t v = AGenre & 0x7F;
    return v <= uint32_t(IBTA_Vesmarin) ? TypeInfoBaseTypeApplication(v) : IBTA_NonDefini;
}

TypeInfoBasePaysDistribution PaysDistributionDepuisPays(uint32_t APays) {
    const uint32_t v = APays & 0x7F;
    return v >= 1 && v <= uint32_t(IBP_MAROC) ? TypeInfoBasePaysDistribution(v) : IBP_FRANCE;
}

const TypeDescriptionApplication* DescriptionApplication() {
    return Description() ? &*Description() : nullptr;
}

std::optional<TypeDescriptionApplication> DefinirDescriptionApplication(
    std::optional<TypeDescriptionApplication> ADescription) {
    std::optional<TypeDescriptionApplication> ancienne = std::move(Description());
    Description() = std::move(ADescription);
    return ancienne;
}

QString TitreApplicationDeVersion(const TypeVersion& AVersion) {
    const QString numeros = TypeVersion(AVersion, 4).EnChaine(QStringLiteral("."));
    if (AVersion.NomApplication.isEmpty())
        return numeros;
    return AVersion.NomApplication + QLatin1Char(' ') + numeros;
}

TypeInfoBaseApplication InfoBaseApplicationCourante() {
    TypeInfoBaseApplication r;
    r.TypeAppli = IBTA_NonDefini;
    if (const TypeDescriptionApplication* d = DescriptionApplication()) {
        r.Version = InfoBaseDepuisVersion(d->Version);
        r.IDNomProduit = d->IDNomProduit;
        r.TypeAppli = TypeApplicationDepuisGenre(d->GenreApplication);
        r.TitreApplication = TitreApplicationDeVersion(d->Version);
    }
    r.PaysDistribution = PaysDistributionDepuisPays(uint32_t(PaysDeDistribution()));
    return r;
}

} // namespace vsm
