#include "model/tables/TableAmb_InternetCategorie.h"

#include "store/xi/IndexXi.h"

namespace vsm {

namespace {

bool EstPredefinie(TypeOrigineCreationInternetCategorie AOrigine) {
    return AOrigine >= OCIC_Pre_Sorties && AOrigine <= OCIC_Pre_Divers;
}

} // namespace

bool TXiInternetCategorie::EstModifiable(uint32_t ANumero) {
    const TypeInternetCategorie* a = Contenu(ANumero);
    return a && !EstPredefinie(a->OrigineCreation);
}

bool TXiInternetCategorie::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

TypeModeIndexation TXiInternetCategorie::DeclIndexOrigineCreation(const TypeInternetCategorie& AArticle) {
    return EstPredefinie(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
}

uint32_t TXiInternetCategorie_Base::ChercherParOrigine(TypeOrigineCreationInternetCategorie AOrigine) {
    if (!EstPredefinie(AOrigine))
        return 0;
    TypeInternetCategorie cle;
    cle.OrigineCreation = AOrigine;
    return FIndexOrigineCreation->ChercherPremier(cle);
}

uint32_t TXiInternetCategorie_Base::ChercherParNom(const QString& ANom) {
    TypeInternetCategorie cle;
    cle.Nom = ANom;
    return FIndexNom->ChercherPremier(cle);
}

QString TXiInternetCategorie_Base::NomPredefini(TypeOrigineCreationInternetCategorie AOrigine) {
    switch (AOrigine) {
    case OCIC_Pre_Sorties:
        return QStringLiteral("Sorties");
    case OCIC_Pre_EvenementsSportifs:
        return QStringLiteral("Sports");
    case OCIC_Pre_EvenementsArtistiques:
        return QStringLiteral("Arts");
    case OCIC_Pre_Divers:
        return QStringLiteral("Divers");
    default:
        return QString();
    }
}

QString TXiInternetCategorie_Base::RessourceImagePredefinie(TypeOrigineCreationInternetCategorie AOrigine) {
    switch (AOrigine) {
    case OCIC_Pre_Sorties:
        return QStringLiteral("ActualiteSortie");
    case OCIC_Pre_EvenementsSportifs:
        return QStringLiteral("ActualiteSport");
    case OCIC_Pre_EvenementsArtistiques:
        return QStringLiteral("ActualiteArts");
    case OCIC_Pre_Divers:
        return QStringLiteral("ActualiteDivers");
    default:
        return QString();
    }
}

} // namespace vsm
