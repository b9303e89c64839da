#include "model/tables/TableAmb_CategorieCahierDeTexte.h"

#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"
#include "store/xi/IndexXi.h"

namespace vsm {

namespace {

bool EstPredefinie(TypeOrigineCreationCategorieCahierDeTexte AOrigine) {
    return AOrigine >= OCCCDT_Pre_Cours && AOrigine <= OCCCDT_Pre_TP;
}

} // namespace

bool TXiCategorieCahierDeTexte::EstModifiable(uint32_t ANumero) {
    const TypeCategorieCahierDeTexte* a = Contenu(ANumero);
    return a && a->OrigineCreation == OCCCDT_Utilisateur;
}

bool TXiCategorieCahierDeTexte::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

TypeModeIndexation TXiCategorieCahierDeTexte::DeclIndexOrigineCreation(const TypeCategorieCahierDeTexte& AArticle) {
    return EstPredefinie(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

uint32_t TXiCategorieCahierDeTexte::ChercherParOrigine(TypeOrigineCreationCategorieCahierDeTexte AOrigine) {
    if (!EstPredefinie(AOrigine))
        return 0;
    TypeCategorieCahierDeTexte cle;
    cle.OrigineCreation = AOrigine;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

QString TXiCategorieCahierDeTexte::LibellePredefini(TypeOrigineCreationCategorieCahierDeTexte AOrigine) {
    switch (AOrigine) {
    case OCCCDT_Pre_Cours:
        return QStringLiteral("Cours");
    case OCCCDT_Pre_Correction:
        return QStringLiteral("Correction");
    case OCCCDT_Pre_Devoir:
        return QStringLiteral("Devoir sur table");
    case OCCCDT_Pre_Interro:
        return QStringLiteral("Interrogation orale");
    case OCCCDT_Pre_TD:
        return QStringLiteral("Travaux dirigés");
    case OCCCDT_Pre_TP:
        return QStringLiteral("Travaux pratiques");
    default:
        return QString();
    }
}

TypeOrigineCreationCategorieCahierDeTexte
TXiCategorieCahierDeTexte::OrigineCreationDepuisLibelle(const QString& ALibelle) {
    const QString libelle = Trim(ALibelle);
    for (int o = OCCCDT_Pre_Cours; o <= OCCCDT_Pre_TP; ++o) {
        const auto origine = TypeOrigineCreationCategorieCahierDeTexte(o);
        if (AnsiSameText(libelle, LibellePredefini(origine)))
            return origine;
    }
    return OCCCDT_Utilisateur;
}

} // namespace vsm
