#include "core/calendar/Type_PlaceEtDuree.h"

namespace vsm {

bool operator<(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B) {
    if (A.Place != B.Place)
        return A.Place < B.Place;
    if (A.Periode != B.Periode)
        return A.Periode < B.Periode;
    if (A.Duree != B.Duree)
        return A.Duree < B.Duree;
    return TypeDomaine::Comparer(A.Domaine, B.Domaine) < 0;
}

TypePlaceEtDuree CreerPlaceEtDuree(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                                   const TypeDomaine& ADomaine) {
    TypePlaceEtDuree p;
    p.Place = APlace;
    p.Duree = ADuree;
    p.Periode = APeriode;
    p.Domaine = ADomaine;
    return p;
}

TypeGenrePeriode FrequenceEnGenrePeriode(TypeFrequencePlace AFrequence) {
    switch (AFrequence) {
    case TypeFrequencePlace::QZ1:
        return TypeGenrePeriode::SemaineA;
    case TypeFrequencePlace::QZ2:
        return TypeGenrePeriode::SemaineB;
    default:
        return TypeGenrePeriode::SemaineAB;
    }
}

TypeFrequencePlace GenrePeriodeEnFrequence(TypeGenrePeriode APeriode) {
    switch (APeriode) {
    case TypeGenrePeriode::SemaineA:
        return TypeFrequencePlace::QZ1;
    case TypeGenrePeriode::SemaineB:
        return TypeFrequencePlace::QZ2;
    default:
        return TypeFrequencePlace::H;
    }
}

QString LibelleStatutCours(TypeStatutCours AStatut) {
    switch (AStatut) {
    case TypeStatutCours::EnseignementNormal:
        return QString::fromUtf16(Type_StatutCours_RS_EnseignementNormal);
    case TypeStatutCours::ConseilDeClasse:
        return QString::fromUtf16(Type_StatutCours_RS_ConseilDeClasse);
    case TypeStatutCours::EnseignementRemplacement:
        return QString::fromUtf16(Type_StatutCours_RS_EnseignementRemplacement);
    case TypeStatutCours::EnseignementAnnule:
        return QString::fromUtf16(Type_StatutCours_RS_EnseignementAnnule);
    case TypeStatutCours::EnseignementPermanence:
        return QString::fromUtf16(Type_StatutCours_RS_EnseignementPermanence);
    }
    return QString();
}

void TypeListeNumerosEtDomaines::Clear() {
    FItems.SetLength(0);
    FNbItems = 0;
}

void TypeListeNumerosEtDomaines::Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences) {
    if (FNbItems >= FItems.Length())
        FItems.SetLength(FNbItems + (FNbItems <= 29 ? 10 : 100));
    FItems[FNbItems] = TypeNumeroEtDomaine{ANumero, ADomaine, ANbOccurrences};
    ++FNbItems;
}

TypeNumerosEtDomaines TypeListeNumerosEtDomaines::Items() {
    FItems.SetLength(FNbItems);
    return FItems;
}

} // namespace vsm
