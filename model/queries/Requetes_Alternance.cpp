#include "model/queries/Requetes_Alternance.h"

#include "model/tables/TableAmb_Alternance.h"
#include "model/tables/TableAmb_Calendrier.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <bit>
#include <limits>

namespace vsm {

namespace {

constexpr TypeChoixFrequencePlace Frequence(TypeFrequencePlace AFrequence) {
    return TypeChoixFrequencePlace(1u << uint8_t(AFrequence));
}

bool AvecSemaine(const TypeCours& ACours, TypeSemaineFrequence ASemaine) {
    return (ACours.ChoixSemaine & (1u << uint8_t(ASemaine))) != 0;
}

// The week frequencies a course asks for.
TypeChoixFrequencePlace FrequencesDuCours(const TypeCours& ACours) {
    if (ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose ||
        ACours.Periode == TypeGenrePeriode::SemaineAB) {
        switch (ACours.Periode) {
        case TypeGenrePeriode::SemaineA:
            return Frequence(TypeFrequencePlace::QZ1);
        case TypeGenrePeriode::SemaineB:
            return Frequence(TypeFrequencePlace::QZ2);
        default:
            return Frequence(TypeFrequencePlace::H);
        }
    }
    const bool quinzaine = ACours.Periode == TypeGenrePeriode::SemaineQ;
    TypeChoixFrequencePlace f = 0;
    if ((quinzaine && AvecSemaine(ACours, TypeSemaineFrequence::S1)) || ACours.Periode == TypeGenrePeriode::SemaineA)
        f |= Frequence(TypeFrequencePlace::QZ1);
    if ((quinzaine && AvecSemaine(ACours, TypeSemaineFrequence::S2)) || ACours.Periode == TypeGenrePeriode::SemaineB)
        f |= Frequence(TypeFrequencePlace::QZ2);
    return f;
}

} // namespace

TRequetesAlternance::TRequetesAlternance(TBaseXi* ABase, TXiAlternance* AXiAlternance, TXiCalendrier* AXiCalendrier,
                                         TXiCours* AXiCours,
                                         TXiRelationAlternancePeriodeCalendrierCalendrier* AXiRelations)
    : TRequetesXi(ABase), FXiAlternance(AXiAlternance), FXiCalendrier(AXiCalendrier), FXiCours(AXiCours),
      FXiRelations(AXiRelations) {}

uint32_t TRequetesAlternance::GetAlternanceDuCours(const TypeCours& ACours) {
    return GetAlternanceDuCoursSurDomaine(ACours, ACours.DomainePotentiel);
}

TCardinalDynArray TRequetesAlternance::AlternancesDuDomaine(const TypeDomaine& ADomaine) {
    TypeAlternance cle;
    cle.DomaineAlternance = ADomaine;
    return FXiAlternance->IndexDomaineAlternanceCode()->ChercherNumeros(cle, 1);
}

bool TRequetesAlternance::AppliqueeDansCalendrier(uint32_t AAlternance, uint32_t ACalendrier) {
    return FXiRelations->NombreRelationsDAlternanceEtCalendrier(AAlternance, ACalendrier) != 0;
}

uint32_t TRequetesAlternance::GetAlternanceDuCoursSurDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine) {
    uint32_t resultat = FXiAlternance->GetNumeroParOrigine(OCA_Vide);
    const TypeDomaine annee = TypeDomaine::DepuisMot(TypeDomaine::MasqueSemaines);
    if (ADomaine != annee && ACours.Periode != TypeGenrePeriode::SemaineAB)
        return resultat;
    const TypeChoixFrequencePlace voulues = FrequencesDuCours(ACours);
    int meilleurScore = 0;
    int meilleureTaille = std::numeric_limits<int32_t>::max() - 1;
    for (const uint32_t n : AlternancesDuDomaine(ADomaine)) {
        if (!AppliqueeDansCalendrier(n, ACours.NumeroCalendrier))
            continue;
        const TypeChoixFrequencePlace choix = FXiAlternance->Contenu(n)->ChoixFrequence;
        if (choix == voulues)
            return n;
        const int score = std::popcount(unsigned(choix & voulues));
        const int taille = std::popcount(unsigned(choix));
        if (score > meilleurScore || (score == meilleurScore && taille < meilleureTaille)) {
            meilleurScore = score;
            meilleureTaille = taille;
            if (score != 0)
                resultat = n;
        }
    }
    return resultat;
}

uint32_t TRequetesAlternance::GetNumerateurAlternanceHebdomadaire(const TypeDomaine& ADomaine, uint32_t ACalendrier) {
    for (const uint32_t n : AlternancesDuDomaine(ADomaine)) {
        const TypeAlternance* a = FXiAlternance->Contenu(n);
        if (a->ChoixFrequence == Frequence(TypeFrequencePlace::H) && AppliqueeDansCalendrier(n, ACalendrier))
            return a->Numerateur;
    }
    return 0;
}

} // namespace vsm
