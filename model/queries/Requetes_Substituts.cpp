#include "model/queries/Requetes_Substituts.h"

#include "core/calendar/AssociationCardinalDomaine.h"
#include "core/containers/EnsembleCardinal.h"
#include "model/queries/Requetes_Conseils.h"
#include "model/queries/Requetes_Cours.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_Places.h"
#include "model/queries/Requetes_SessionsConseil.h"
#include "model/settings/ParametresAnnee.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/TableAmb_RelationCoursSubstitut.h"
#include "model/tables/Type_ListesRessources.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

using G = TypeGenreRessource;

// The causes of cancellation read from the cancellation table.
constexpr TypeEnsembleModifications cModificationsParAnnulation = 0x070F;

bool Contient(TypeEnsembleModifications AModifications, TypeCauseAnnulationCours ACause) {
    return (AModifications >> uint8_t(ACause) & 1u) != 0;
}

const TypeEnsembleCardinal& De(const TypeEnsemblesRessources& AEnsembles, G AGenre) {
    return AEnsembles[size_t(AGenre)];
}

} // namespace

TRequetesSubstituts::TRequetesSubstituts(TBaseXi* ABase, TXiCours* AXiCours,
                                         TXiRelationCoursSubstitut* AXiRelationCoursSubstitut,
                                         TXiRelationCoursRessource* AXiRelationCoursRessource,
                                         TXiAnnulationCours* AXiAnnulationCours, TRequetesRessource* ARequetesRessource,
                                         TRequetesCoursDeRessource* ARequetesCoursDeRessource,
                                         TRequetesGroupe* ARequetesGroupe, TRequetesPlaces* ARequetesPlaces,
                                         TParametresAnnee* AParametresAnnee,
                                         TRequetesSessionsConseil* ARequetesSessionsConseil,
                                         TRequetesConseils* ARequetesConseils, TRequetesCours* ARequetesCours)
    : TRequetesXi(ABase), FXiCours(AXiCours), FXiRelationCoursSubstitut(AXiRelationCoursSubstitut),
      FXiRelationCoursRessource(AXiRelationCoursRessource), FXiAnnulationCours(AXiAnnulationCours),
      FRequetesRessource(ARequetesRessource), FRequetesCoursDeRessource(ARequetesCoursDeRessource),
      FRequetesGroupe(ARequetesGroupe), FRequetesPlaces(ARequetesPlaces), FParametresAnnee(AParametresAnnee),
      FRequetesSessionsConseil(ARequetesSessionsConseil), FRequetesConseils(ARequetesConseils),
      FRequetesCours(ARequetesCours) {}

// --- Substitutes

uint8_t TRequetesSubstituts::GetGenreSubstitution(TypeComparaisonSubstitut AComparaison) {
    const auto tous = [AComparaison](TypeComparaisonSubstitut ABits) { return (AComparaison & ABits) == ABits; };
    const bool memePlage = (AComparaison & cComparaisonMemePlage) != 0;
    if (AComparaison & cComparaisonSansCoursNormal)
        return 6;
    if (tous(0x021A))
        return memePlage ? 0 : 1;
    if (tous(0x0210))
        return (AComparaison & cComparaisonMemeDuree) ? 2 : 3;
    if (tous(0x490F))
        return 7;
    if (AComparaison & cComparaisonPublicInclus)
        return memePlage ? 4 : 5;
    return 8;
}

TypeComparaisonSubstitut TRequetesSubstituts::GetComparaisonAuCoursNormal(uint32_t ANumeroCours,
                                                                          const TypeDomaine& ADomaine) {
    const uint32_t normal = FXiRelationCoursSubstitut->GetNumeroCoursNormal(ANumeroCours);
    if (normal == 0)
        return cComparaisonSansCoursNormal;
    TypeCours n;
    FXiCours->LireArticle(normal, n);
    TypeCours s;
    FXiCours->LireArticleSiExiste(ANumeroCours, s);

    TypeEnsemblesRessources ress, resn;
    FXiRelationCoursRessource->GetRessourcesParGenreDuCours(ANumeroCours, ADomaine, ress);
    TypeDomaine domaineRelation;
    FXiRelationCoursSubstitut->GetDomaineDeSubstitut(ANumeroCours, domaineRelation);
    FXiRelationCoursRessource->GetRessourcesParGenreDuCours(normal, domaineRelation, resn);

    TypeComparaisonSubstitut f = 0;
    if (s.Duree == n.Duree)
        f |= cComparaisonMemeDuree;

    // Unsigned, as places are.
    const uint32_t p = s.Place, l = p + s.Duree - 1;
    const uint32_t q = FXiCours->PlaceReelleDeCours(n), m = q + n.Duree - 1;
    if (p == q && l == m)
        f |= cComparaisonMemePlage | cComparaisonPlageIncluse;
    else if (p >= q && l <= m)
        f |= cComparaisonPlageIncluse;
    else if (p <= q && l >= m)
        f |= cComparaisonPlageEnglobante;

    TypeDomaine effectif;
    FRequetesCours->GetDomaineEffectifDuCours(normal, effectif);
    if (s.DomaineCours <= effectif)
        f |= cComparaisonSemainesIncluses;
    if (s.NumeroMatiere == n.NumeroMatiere)
        f |= cComparaisonMemeMatiere;

    if (De(resn, G::Classe) == De(ress, G::Classe) && De(resn, G::PartieDivision) == De(ress, G::PartieDivision)) {
        f |= 0x8820;
        if (De(resn, G::Professeur) == De(ress, G::Professeur) && De(resn, G::Salle) == De(ress, G::Salle))
            f |= 0x7110;
    }

    if (!(f & cComparaisonMemePublic)) {
        const bool avecPublic = De(ress, G::Classe).Count() != 0 || De(ress, G::PartieDivision).Count() != 0 ||
                                De(ress, G::Groupe).Count() != 0;
        if (avecPublic && De(ress, G::Classe) <= De(resn, G::Classe) &&
            De(ress, G::PartieDivision) <= De(resn, G::PartieDivision)) {
            f |= cComparaisonPublicInclus | cComparaisonPublicCommun;
        } else if (De(resn, G::Classe).Intersects(De(ress, G::Classe)) ||
                   De(resn, G::PartieDivision).Intersects(De(ress, G::PartieDivision))) {
            f |= cComparaisonPublicCommun;
        } else if (De(ress, G::Classe).Count() != 0) {
            TDateTime debut = 0, fin = 0;
            FParametresAnnee->DatesDuDomaine(domaineRelation, debut, fin);
            for (uint32_t groupe : De(resn, G::Groupe).GetItems()) {
                TCardinalDynArray classes;
                FRequetesGroupe->GetClassesDesElevesDuGroupe(groupe, debut, fin, classes);
                if (De(ress, G::Classe).Intersects(std::span<const uint32_t>(classes.begin(), classes.end()))) {
                    f |= cComparaisonPublicCommun;
                    break;
                }
            }
        }
    }

    if (!(f & cComparaisonMemesRessources)) {
        const TypeEnsembleCardinal& profsS = De(ress, G::Professeur);
        const TypeEnsembleCardinal& profsN = De(resn, G::Professeur);
        if (profsN == profsS)
            f |= cComparaisonMemesProfesseurs | cComparaisonProfesseursInclus;
        else if (profsS.Count() != 0 && profsS <= profsN)
            f |= cComparaisonProfesseursInclus;
        if (De(resn, G::Salle) == De(ress, G::Salle))
            f |= cComparaisonMemesSalles | cComparaisonSallesIncluses;
        else if (De(ress, G::Salle).Count() != 0 && De(ress, G::Salle) <= De(resn, G::Salle))
            f |= cComparaisonSallesIncluses;
        if (profsS.Count() == profsN.Count()) {
            TypeEnsembleCardinal seulsS = profsS, seulsN = profsN;
            seulsS.Remove(profsN);
            seulsN.Remove(profsS);
            if (seulsS.Count() == 1 && seulsN.Count() == 1)
                f |= cComparaisonEchangeProfesseur;
        }
    }
    return f;
}

bool TRequetesSubstituts::EstSubstitutDeGenre(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                              TypeEnsembleGenresSubstitution AGenres) {
    TypeCours c;
    FXiCours->LireArticle(ANumeroCours, c);
    if (c.StatutCours != TypeStatutCours::EnseignementRemplacement)
        return false;
    const uint8_t genre = GetGenreSubstitution(GetComparaisonAuCoursNormal(ANumeroCours, ADomaine));
    return genre < 16 && (AGenres >> genre & 1u) != 0;
}

bool TRequetesSubstituts::EstSubstitutMaintenu(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
    return EstSubstitutDeGenre(ANumeroCours, ADomaine, 1u << 1);
}

void TRequetesSubstituts::GetSubstitutsDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint8_t AOptions,
                                               TCardinalDynArray& ASubstituts) {
    std::vector<uint32_t> substituts;
    for (uint32_t s : FXiRelationCoursSubstitut->GetCoursSubstitutsDansDomaine(ANumeroCours, ADomaine)) {
        if ((AOptions & cSubstitutsSansMaintenus) && EstSubstitutMaintenu(s, ADomaine))
            continue;
        if ((AOptions & cSubstitutsSansPermanences)) {
            const TypeCours* c = FXiCours->Contenu(s);
            if (c && c->StatutCours == TypeStatutCours::EnseignementPermanence)
                continue;
        }
        substituts.push_back(s);
    }
    std::sort(substituts.begin(), substituts.end());
    ASubstituts = TCardinalDynArray(std::span<const uint32_t>(substituts));
}

bool TRequetesSubstituts::EstRemplacePar(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ATous,
                                         uint32_t APlace, bool APermanence) {
    TCardinalDynArray substituts;
    GetSubstitutsDuCours(ANumeroCours, ADomaine, cSubstitutsSansMaintenus, substituts);
    bool resultat = false;
    for (uint32_t s : substituts) {
        TypePlaceEtDuree placement;
        FXiCours->GetPlaceEtDuree(s, placement);
        if (APlace != cToutePlace &&
            !(placement.Place <= APlace && uint64_t(APlace) < uint64_t(placement.Place) + placement.Duree))
            continue;
        bool convient;
        if (APermanence) {
            const TypeCours* c = FXiCours->Contenu(s);
            convient = c && c->StatutCours == TypeStatutCours::EnseignementPermanence;
        } else {
            const TypeComparaisonSubstitut f = GetComparaisonAuCoursNormal(s, ADomaine);
            convient = (f & cComparaisonMemePublic) && (f & cComparaisonProfesseursInclus) &&
                       !(f & cComparaisonMemesRessources);
        }
        if (convient) {
            resultat = true;
        } else if (ATous) {
            resultat = false;
            break;
        }
    }
    return resultat;
}

bool TRequetesSubstituts::EstRemplaceParPermanence(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ATous,
                                                   uint32_t APlace) {
    return EstRemplacePar(ANumeroCours, ADomaine, ATous, APlace, true);
}

bool TRequetesSubstituts::EstRemplacePartiellement(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ATous,
                                                   uint32_t APlace) {
    return EstRemplacePar(ANumeroCours, ADomaine, ATous, APlace, false);
}

bool TRequetesSubstituts::EstSubstitutHorsDuCours(uint32_t ANumeroCoursSubstitut) {
    const TypeCours* n = FXiCours->Contenu(FXiRelationCoursSubstitut->GetNumeroCoursNormal(ANumeroCoursSubstitut));
    if (!n)
        return false;
    const TypeCours normal = *n;
    TypeCours s;
    FXiCours->LireArticleSiExiste(ANumeroCoursSubstitut, s);
    const uint64_t place = FXiCours->PlaceReelleDeCours(normal);
    return !(s.DomaineCours <= normal.DomaineCours) || s.Place < place ||
           uint64_t(s.Place) + s.Duree > place + normal.Duree;
}

void TRequetesSubstituts::GetProfesseursRemplaces(uint32_t ANumeroCoursSubstitut, const TypeDomaine& ADomaine,
                                                  TCardinalDynArray& AProfesseurs) {
    const uint32_t normal = FXiRelationCoursSubstitut->GetNumeroCoursNormal(ANumeroCoursSubstitut);
    TypeDomaine domaineRelation;
    FXiRelationCoursSubstitut->GetDomaineDeSubstitut(ANumeroCoursSubstitut, domaineRelation);
    TypeEnsembleCardinal profs;
    const TCardinalDynArray duNormal = FXiRelationCoursRessource->GetRessourcesDuCours(normal, G::Professeur,
                                                                                       domaineRelation);
    profs.Add(std::span<const uint32_t>(duNormal.begin(), duNormal.end()));
    const TCardinalDynArray duSubstitut =
        FXiRelationCoursRessource->GetRessourcesDuCours(ANumeroCoursSubstitut, G::Professeur, ADomaine);
    profs.Remove(std::span<const uint32_t>(duSubstitut.begin(), duSubstitut.end()));
    AProfesseurs = profs.GetItems();
}

bool TRequetesSubstituts::EstSubstitutInclus(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
    constexpr TypeComparaisonSubstitut inclus = 0x4B0A;
    return (GetComparaisonAuCoursNormal(ANumeroCours, ADomaine) & inclus) == inclus;
}

// --- Changed weeks

void TRequetesSubstituts::GetDomaineModifie(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                            TypeEnsembleModifications AModifications, TypeDomaine& ADomaineModifie) {
    TypeDomaine modifie;
    if (AModifications & cModificationsParAnnulation) {
        TCardinalDynArray annulations;
        FXiAnnulationCours->GetNumerosDeCours(ANumeroCours, annulations);
        for (uint32_t n : annulations) {
            const TypeAnnulationCours* a = FXiAnnulationCours->Contenu(n);
            if (a && Contient(AModifications, a->GenreCauseAnnulation))
                modifie.AjouterDomaine(a->DomaineAnnulation);
        }
    }
    if (Contient(AModifications, cacSubstitut))
        for (uint32_t n : FXiRelationCoursSubstitut->GetNumerosRelationsDeCoursNormal(ANumeroCours)) {
            TypeDomaine d;
            FXiRelationCoursSubstitut->GetDomaine(n, d);
            modifie.AjouterDomaine(d);
        }
    if (Contient(AModifications, cacSessionConseil)) {
        TypeDomaine d;
        FRequetesSessionsConseil->GetDomaineGeneParSessions(ANumeroCours, d);
        modifie.AjouterDomaine(d);
    }
    if (Contient(AModifications, cacConseilDeClasse)) {
        TypeDomaine d;
        FRequetesConseils->GetDomaineGeneParConseils(ANumeroCours, ADomaine, d);
        modifie.AjouterDomaine(d);
    }
    if (Contient(AModifications, cacJourFerie)) {
        const TypeCours* c = FXiCours->Contenu(ANumeroCours);
        if (c && c->StatutCours == TypeStatutCours::EnseignementNormal) {
            const TypeCours cours = *c;
            TypeDomaine d;
            FRequetesPlaces->GetDomaineJoursNonOuvres(FXiCours->PlaceReelleDeCours(cours), cours.DomaineCours, d);
            modifie.AjouterDomaine(d);
        }
    }
    // TypeDomaine keeps weeks 1 to 52 only.
    ADomaineModifie = modifie * ADomaine;
}

bool TRequetesSubstituts::EstCoursModifie(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                          TypeEnsembleModifications AModifications) {
    TypeDomaine modifie;
    GetDomaineModifie(ANumeroCours, ADomaine, AModifications, modifie);
    return !modifie.EstVide();
}

void TRequetesSubstituts::GetDomaineEntreDates(uint32_t ANumeroCours, TypeDomaine& ADomaine, TDateTime ADateDebut,
                                               TDateTime ADateFin) {
    ADomaine.Vider();
    const TypeCours* c = FXiCours->Contenu(ANumeroCours);
    if (!c)
        return;
    const TypeCours cours = *c;
    const uint32_t place = FXiCours->PlaceReelleDeCours(cours);
    for (int32_t semaine = 1; semaine <= 52; ++semaine) {
        if (!cours.DomaineCours.Contient(semaine))
            continue;
        const TDateTime date = FRequetesPlaces->GetDateDePlaceEnSemaine(place, semaine);
        if (ADateDebut <= date && date <= ADateFin)
            ADomaine.AjouterSemaine(semaine);
    }
}

void TRequetesSubstituts::GetDomaineAnnulationEntreDates(uint32_t ANumeroAnnulation, TypeDomaine& ADomaine,
                                                         TDateTime ADateDebut, TDateTime ADateFin) {
    ADomaine.Vider();
    const TypeAnnulationCours* a = FXiAnnulationCours->Contenu(ANumeroAnnulation);
    if (!a)
        return;
    const TypeAnnulationCours annulation = *a;
    GetDomaineEntreDates(annulation.NumeroCours, ADomaine, ADateDebut, ADateFin);
    ADomaine = ADomaine * annulation.DomaineAnnulation;
}

void TRequetesSubstituts::GetDomaineModifieEntreDates(uint32_t ANumeroCours, TypeEnsembleModifications AModifications,
                                                      TDateTime ADateDebut, TDateTime ADateFin, TypeDomaine& ADomaine) {
    TypeDomaine entreDates;
    GetDomaineEntreDates(ANumeroCours, entreDates, ADateDebut, ADateFin);
    GetDomaineModifie(ANumeroCours, entreDates, AModifications, ADomaine);
}

void TRequetesSubstituts::RemplirDomainesEntreDates(TAssociationCardinalDomaine* ACours,
                                                    TAssociationCardinalDomaine* AAnnulations,
                                                    TAssociationCardinalDomaine* ASubstituts,
                                                    TypeEnsembleCausesAnnulationCours ACauses, TDateTime ADateDebut,
                                                    TDateTime ADateFin) {
    using S = TypeStatutCours;
    if (ACours || ASubstituts)
        for (uint32_t n : FXiCours->Numeros()) {
            const TypeCours cours = *FXiCours->Contenu(n);
            if (ACours && (cours.StatutCours == S::EnseignementRemplacement ||
                           cours.StatutCours == S::EnseignementAnnule ||
                           cours.StatutCours == S::EnseignementPermanence)) {
                TypeDomaine d;
                GetDomaineEntreDates(n, d, ADateDebut, ADateFin);
                ACours->AjouterDomaine(n, d);
            }
            if (ASubstituts && cours.StatutCours == S::EnseignementNormal &&
                cours.Parente != TypeParenteCours::CoursPere) {
                TypeDomaine entreDates, substitue;
                GetDomaineEntreDates(n, entreDates, ADateDebut, ADateFin);
                GetDomaineModifieEntreDates(n, TypeEnsembleModifications(1u << cacSubstitut), ADateDebut, ADateFin,
                                            substitue);
                const TypeDomaine x = entreDates * substitue;
                if (x.EstVide())
                    continue;
                for (uint32_t r : FXiRelationCoursSubstitut->GetNumerosRelationsDansDomaine(n, x)) {
                    const TypeRelationCoursSubstitut* relation = FXiRelationCoursSubstitut->Contenu(r);
                    if (!relation)
                        continue;
                    const uint32_t substitut = relation->NumeroCoursSubstitut;
                    TypeDomaine d;
                    if (relation->Domaine.NombreSemaines() <= 1)
                        FXiCours->GetDomaineCours(substitut, d);
                    else
                        d = relation->Domaine * x;
                    ASubstituts->AjouterDomaine(substitut, d);
                }
            }
        }
    if (AAnnulations)
        for (uint32_t n : FXiAnnulationCours->Numeros()) {
            const TypeAnnulationCours* a = FXiAnnulationCours->Contenu(n);
            if (!a || !ACauses.Contient(a->GenreCauseAnnulation))
                continue;
            TypeDomaine d;
            GetDomaineAnnulationEntreDates(n, d, ADateDebut, ADateFin);
            AAnnulations->AjouterDomaine(n, d);
        }
}

} // namespace vsm
