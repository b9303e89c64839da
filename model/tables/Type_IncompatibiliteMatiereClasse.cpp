#include "model/tables/Type_IncompatibiliteMatiereClasse.h"

#include <iterator>

namespace vsm {

namespace {

using I = TypeIncompatibiliteMatiereClasse;

constexpr const char16_t* LibellesCourts[] = {u"", u"1/2 jou.", u"1 jou."};
constexpr const char16_t* LibellesLongs[] = {u"Aucun", u"demi-journée successive", u"journée successive"};
static_assert(std::size(LibellesCourts) == cNbGenresSuccessionImposee);
static_assert(std::size(LibellesLongs) == cNbGenresSuccessionImposee);

bool EstOrdreOuSuccession(I AKind) { return AKind == I::OrdreHebdo || AKind == I::SuccessionImposee; }

} // namespace

QString LibelleCourtGenreSuccessionImposee(TypeGenreSuccessionImposee AGenre) {
    return unsigned(AGenre) < std::size(LibellesCourts) ? QString::fromUtf16(LibellesCourts[AGenre]) : QString();
}

QString LibelleLongGenreSuccessionImposee(TypeGenreSuccessionImposee AGenre) {
    return unsigned(AGenre) < std::size(LibellesLongs) ? QString::fromUtf16(LibellesLongs[AGenre]) : QString();
}

bool IncompatibilitesExclusives(I ANouvelle, I AExistante) {
    if (uint8_t(ANouvelle) >= cNbIncompatibilitesMatiereClasse ||
        uint8_t(AExistante) >= cNbIncompatibilitesMatiereClasse || ANouvelle == AExistante)
        return false;
    if (EstOrdreOuSuccession(ANouvelle) || EstOrdreOuSuccession(AExistante))
        return (ANouvelle == I::DeuxJours && AExistante == I::SuccessionImposee) ||
               (ANouvelle == I::OrdreHebdo && AExistante == I::SuccessionImposee) ||
               (ANouvelle == I::SuccessionImposee && AExistante == I::OrdreHebdo) ||
               (ANouvelle == I::SuccessionImposee && AExistante == I::DeuxJours);
    switch (ANouvelle) {
    case I::MemeDemiJournee:
        return AExistante != I::MaxHJournee;
    case I::MemeJournee:
    case I::DeuxJours:
        return true;
    case I::SuccessionInterdite:
        return AExistante != I::MaxHDemiJournee && AExistante != I::MaxHJournee;
    case I::MaxHDemiJournee:
        return AExistante != I::SuccessionInterdite && AExistante != I::MaxHJournee;
    case I::MaxHJournee:
        return AExistante != I::MemeDemiJournee && AExistante != I::SuccessionInterdite &&
               AExistante != I::MaxHDemiJournee;
    default:
        return false;
    }
}

} // namespace vsm
