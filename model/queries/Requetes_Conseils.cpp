#include "model/queries/Requetes_Conseils.h"

#include "core/calendar/AssociationCardinalDomaine.h"
#include "core/calendar/MethodesDomaine.h"
#include "core/containers/EnsembleCardinal.h"
#include "model/queries/Requetes_SessionsConseil.h"
#include "model/settings/ParametresAnnee.h"
#include "model/settings/ParametresGrille.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_ConseilDeClasse.h"
#include "model/tables/TableAmb_ConvocationConseil.h"
#include "model/tables/TableAmb_Cours.h"
#include "model/tables/TableAmb_Personnel.h"
#include "model/tables/TableAmb_RelationCoursRessource.h"
#include "model/tables/TableAmb_SessionConseil.h"

#include <algorithm>
#include <vector>

namespace vsm {

namespace {

const TypeDomaine& Annee() {
    static const TypeDomaine annee = DomaineIntervalle(1, 52);
    return annee;
}

TCardinalDynArray Tableau(const std::vector<uint32_t>& ANumeros) {
    return TCardinalDynArray(std::span<const uint32_t>(ANumeros));
}

} // namespace

TRequetesConseils::TRequetesConseils(TBaseXi* ABase, TXiConseilDeClasse* AXiConseilDeClasse,
                                     TXiSessionConseil* AXiSessionConseil, TXiHoraireSession* AXiHoraireSession,
                                     TXiCours* AXiCours, TXiClasse* AXiClasse,
                                     TXiRelationCoursRessource* AXiRelationCoursRessource,
                                     TXiConvocationConseil* AXiConvocationConseil, TXiPersonnel* AXiPersonnel,
                                     TParametresGrille* AParametresGrille,
                                     TRequetesSessionsConseil* ARequetesSessionsConseil)
    : TRequetesXi(ABase), FXiConseilDeClasse(AXiConseilDeClasse), FXiSessionConseil(AXiSessionConseil),
      FXiHoraireSession(AXiHoraireSession), FXiCours(AXiCours), FXiClasse(AXiClasse),
      FXiRelationCoursRessource(AXiRelationCoursRessource), FXiConvocationConseil(AXiConvocationConseil),
      FXiPersonnel(AXiPersonnel), FParametresGrille(AParametresGrille),
      FRequetesSessionsConseil(ARequetesSessionsConseil) {}

// --- Councils of a resource or a person

void TRequetesConseils::GetConseilsDeRessource(uint32_t ANumero, TypeGenreRessource AGenre, uint32_t ASession,
                                               TCardinalDynArray& AConseils, TCardinalDynArray& ARelations,
                                               bool AObligatoires) const {
    std::vector<uint32_t> conseils, relations;
    for (uint32_t n : FXiRelationCoursRessource->GetNumerosRelationsDeRessource(ANumero, AGenre)) {
        const TypeRelationCoursRessource* relation = FXiRelationCoursRessource->Contenu(n);
        if (!relation || (AObligatoires && !relation->RessourceObligatoire))
            continue;
        const TypeCours* cours = FXiCours->Contenu(relation->NumeroCours);
        if (!cours || cours->StatutCours != TypeStatutCours::ConseilDeClasse)
            continue;
        const uint32_t conseil = FXiConseilDeClasse->GetNumeroConseilDeCours(relation->NumeroCours);
        if (conseil == 0 || FXiConseilDeClasse->GetNumeroSession(conseil) != ASession)
            continue;
        conseils.push_back(conseil);
        relations.push_back(n);
    }
    AConseils = Tableau(conseils);
    ARelations = Tableau(relations);
}

void TRequetesConseils::GetTableauConseilsDeRessource(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero,
                                                      TCardinalDynArray& AConseils) const {
    GetTableauConseilsDeRessourceObligatoire(ASession, AGenre, ANumero, false, AConseils);
}

void TRequetesConseils::GetTableauConseilsDeRessourceObligatoire(uint32_t ASession, TypeGenreRessource AGenre,
                                                                 uint32_t ANumero, bool AObligatoires,
                                                                 TCardinalDynArray& AConseils) const {
    TCardinalDynArray relations;
    GetConseilsDeRessource(ANumero, AGenre, ASession, AConseils, relations, AObligatoires);
}

void TRequetesConseils::GetListeConseilsDeRessource(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero,
                                                    bool AObligatoires, TypeListeCardinal& AConseils) const {
    AConseils.Clear();
    TCardinalDynArray conseils;
    GetTableauConseilsDeRessourceObligatoire(ASession, AGenre, ANumero, AObligatoires, conseils);
    for (uint32_t c : conseils)
        AConseils.Append(c);
}

void TRequetesConseils::GetConseilsDeConvoque(uint32_t ASession, TypeEnsembleGenresConvocationConseil AGenres,
                                              uint32_t ANumeroConvoque, bool AObligatoires,
                                              TypeListeCardinal& AConseils) const {
    AConseils.Clear();
    for (uint8_t g = 0; g <= uint8_t(GCC_AutrePersonnel); ++g) {
        if ((AGenres >> g & 1u) == 0)
            continue;
        const TypeGenreConvocationConseil genre = TypeGenreConvocationConseil(g);
        for (uint32_t n :
             FXiConvocationConseil->GetNumerosConvocationsDeConvoqueDansSession(ASession, ANumeroConvoque, genre)) {
            const TypeConvocationConseil* c = FXiConvocationConseil->Contenu(n);
            if (c && (!AObligatoires || c->EstObligatoire))
                AConseils.Append(c->NumeroConseil);
        }
    }
}

void TRequetesConseils::GetTableauConseilsDeConvoque(uint32_t ASession, TypeEnsembleGenresConvocationConseil AGenres,
                                                     uint32_t ANumeroConvoque, bool AObligatoires,
                                                     TCardinalDynArray& AConseils) const {
    TypeListeCardinal liste;
    GetConseilsDeConvoque(ASession, AGenres, ANumeroConvoque, AObligatoires, liste);
    std::vector<uint32_t> conseils;
    for (int32_t i = 0; i < liste.Count(); ++i)
        conseils.push_back(liste[i]);
    AConseils = Tableau(conseils);
}

void TRequetesConseils::GetConseilsDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& AConseils) const {
    TypeEnsembleCardinal conseils;
    const TypeEnsembleStatut statut = TypeEnsembleStatut(1u << unsigned(TypeStatutCours::ConseilDeClasse));
    for (uint32_t cours :
         FXiRelationCoursRessource->GetCoursDeRessource(TypeGenreRessource::Classe, ANumeroClasse, statut, Annee(), 0,
                                                        false)) {
        const uint32_t conseil = FXiConseilDeClasse->GetNumeroConseilDeCours(cours);
        if (conseil != 0)
            conseils.Add(conseil);
    }
    AConseils = conseils.GetItems();
}

void TRequetesConseils::GetConvocationsDesSessionsEnCours(TypeGenreConvocationConseil AGenre, uint32_t ANumero,
                                                          TDateTime ADate, TCardinalDynArray& AConvocations) const {
    TypeEnsembleCardinal convocations;
    for (uint32_t n : FXiConvocationConseil->GetNumerosConvocationsDeConvoque(ANumero, AGenre)) {
        const TypeConvocationConseil* c = FXiConvocationConseil->Contenu(n);
        if (!c)
            continue;
        const TypeSessionConseil* s = FXiSessionConseil->Contenu(FXiConseilDeClasse->GetNumeroSession(c->NumeroConseil));
        if (s && s->DateFin >= ADate)
            convocations.Add(n);
    }
    AConvocations = convocations.GetItems();
}

// --- Collisions with councils

bool TRequetesConseils::EstCoursDansPlageSession(const TypePlaceEtDuree& APlacement, uint32_t ASession) const {
    const TypeSessionConseil* s = FXiSessionConseil->Contenu(ASession);
    if (!s)
        return false;
    const TypeSessionConseil session = *s;
    TypeDomaine semaines;
    FRequetesSessionsConseil->GetDomaineSession(ASession, semaines);
    if (semaines.EstDisjoint(APlacement.Domaine))
        return false;
    const uint32_t placesParJour = std::max<uint32_t>(FParametresGrille->PlacesParJour(), 1);
    return uint64_t(session.PlaceRelativeATev) < uint64_t(APlacement.Place % placesParJour) + APlacement.Duree;
}

bool TRequetesConseils::ChevaucheConseil(const TypePlaceEtDuree& ASpan, uint32_t AConseil) const {
    const TypeConseilDeClasse* conseil = FXiConseilDeClasse->Contenu(AConseil);
    if (!conseil || ASpan.Duree == 0)
        return false;
    const uint32_t numeroCours = conseil->NumeroCours;
    const TypeCours* cours = FXiCours->Contenu(numeroCours);
    if (!cours || cours->Duree == 0)
        return false;
    const TypeEtatCours etat = FXiCours->GetEtat(numeroCours);
    if (etat != TypeEtatCours::Impose && etat != TypeEtatCours::Pose)
        return false;
    const uint64_t debut = ASpan.Place, fin = uint64_t(ASpan.Place) + ASpan.Duree - 1;
    const uint64_t debutConseil = cours->Place, finConseil = uint64_t(cours->Place) + cours->Duree - 1;
    return debut <= finConseil && debutConseil <= fin;
}

bool TRequetesConseils::EstCoursEnConflitAvecConseils(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ANumero,
                                                      const TypePlaceEtDuree& APlacement, bool AObligatoires) const {
    TPlaceEtDureeDynArray places;
    FRequetesSessionsConseil->GetPlacesDuCoursDansSession(ASession, APlacement, places);
    if (places.empty())
        return false;
    TCardinalDynArray conseils;
    GetTableauConseilsDeRessourceObligatoire(ASession, AGenre, ANumero, AObligatoires, conseils);
    for (const TypePlaceEtDuree& place : places)
        for (uint32_t conseil : conseils)
            if (ChevaucheConseil(place, conseil))
                return true;
    return false;
}

bool TRequetesConseils::EstCoursGenantPourSession(uint32_t ANumeroCours, uint32_t ASession) const {
    const TypeCours* cours = FXiCours->Contenu(ANumeroCours);
    if (!cours || cours->StatutCours == TypeStatutCours::ConseilDeClasse || !FXiSessionConseil->ExisteArticle(ASession))
        return false;
    TypePlaceEtDuree placement;
    FXiCours->GetPlaceEtDuree(ANumeroCours, placement);
    TypeDomaine semainesSession;
    FRequetesSessionsConseil->GetDomaineSession(ASession, semainesSession);
    for (uint32_t n : FXiRelationCoursRessource->GetNumerosRelationsDuCours(ANumeroCours)) {
        const TypeRelationCoursRessource relation = *FXiRelationCoursRessource->Contenu(n);
        if (relation.GenreRessource != TypeGenreRessource::Professeur &&
            relation.GenreRessource != TypeGenreRessource::Salle)
            continue;
        TypePlaceEtDuree p = placement;
        p.Domaine = placement.Domaine * relation.DomaineRelation * semainesSession;
        if (EstCoursEnConflitAvecConseils(ASession, relation.GenreRessource, relation.NumeroRessource, p, true))
            return true;
    }
    return false;
}

void TRequetesConseils::DomaineGeneParConseils(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                               TAssociationCardinalDomaine& AConseils, TypeDomaine& AResultat) const {
    AResultat.Vider();
    const TypeCours* cours = FXiCours->Contenu(ANumeroCours);
    if (!cours || cours->StatutCours == TypeStatutCours::ConseilDeClasse)
        return;
    for (uint32_t session : FXiSessionConseil->Numeros()) {
        TypePlaceEtDuree placement;
        FXiCours->GetPlaceEtDuree(ANumeroCours, placement);
        placement.Domaine = placement.Domaine * ADomaine;
        if (!EstCoursDansPlageSession(placement, session))
            continue;
        TypeDomaine semaines;
        FRequetesSessionsConseil->GetDomaineSession(session, semaines);
        semaines = semaines * placement.Domaine;
        for (uint32_t n : FXiRelationCoursRessource->GetNumerosRelationsDuCoursDansDomaine(ANumeroCours, semaines)) {
            const TypeRelationCoursRessource relation = *FXiRelationCoursRessource->Contenu(n);
            if (relation.GenreRessource != TypeGenreRessource::Professeur &&
                relation.GenreRessource != TypeGenreRessource::Salle)
                continue;
            TypePlaceEtDuree p = placement;
            p.Domaine = semaines * relation.DomaineRelation;
            TCardinalDynArray conseils;
            GetTableauConseilsDeRessourceObligatoire(session, relation.GenreRessource, relation.NumeroRessource, true,
                                                     conseils);
            if (conseils.empty())
                continue;
            TPlaceEtDureeDynArray places;
            FRequetesSessionsConseil->GetPlacesDuCoursDansSession(session, p, places);
            for (uint32_t conseil : conseils)
                for (const TypePlaceEtDuree& place : places)
                    if (ChevaucheConseil(place, conseil)) {
                        AResultat.AjouterDomaine(place.Domaine);
                        AConseils.AjouterDomaine(conseil, place.Domaine);
                    }
        }
    }
}

void TRequetesConseils::GetDomaineGeneParConseils(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                  TypeDomaine& AResultat) const {
    TAssociationCardinalDomaine conseils;
    DomaineGeneParConseils(ANumeroCours, ADomaine, conseils, AResultat);
}

void TRequetesConseils::GetDomaineGeneParConseilsEtConseils(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                            TAssociationCardinalDomaine& AConseils,
                                                            TypeDomaine& AResultat) const {
    DomaineGeneParConseils(ANumeroCours, ADomaine, AConseils, AResultat);
}

// --- Principal teachers and presidents

bool TRequetesConseils::EstProfPrincipalDuCours(uint32_t ANumeroProfesseur, uint32_t ANumeroCours) const {
    for (uint32_t classe : FXiRelationCoursRessource->GetRessourcesDuCoursDeGenre(ANumeroCours,
                                                                                 TypeGenreRessource::Classe))
        if (FXiClasse->EstProfPrincipal(classe, ANumeroProfesseur, 0))
            return true;
    return false;
}

bool TRequetesConseils::EstProfPrincipalDuConseil(uint32_t ANumeroProfesseur, uint32_t AConseil) const {
    const uint32_t cours = FXiConseilDeClasse->GetNumeroCours(AConseil);
    return cours != 0 && EstProfPrincipalDuCours(ANumeroProfesseur, cours);
}

bool TRequetesConseils::EstPresidentDuConseil(uint32_t ANumeroPersonnel, uint32_t AConseil,
                                              uint32_t& AConvocation) const {
    AConvocation = FXiConvocationConseil->GetNumeroConvocation(GCC_President, ANumeroPersonnel, AConseil);
    const TypeConvocationConseil* convocation = FXiConvocationConseil->Contenu(AConvocation);
    if (!convocation || !convocation->EstObligatoire)
        return false;
    const TypePersonnel* personnel = FXiPersonnel->Contenu(ANumeroPersonnel);
    return personnel && personnel->PresidentConseil;
}

bool TRequetesConseils::EstPresidentOuPersonnelConvoque(uint32_t ANumeroPersonnel, uint32_t AConseil) const {
    uint32_t convocation = 0;
    return EstPresidentDuConseil(ANumeroPersonnel, AConseil, convocation) ||
           FXiConvocationConseil->GetNumeroConvocation(GCC_AutrePersonnel, ANumeroPersonnel, AConseil) != 0;
}

uint32_t TRequetesConseils::GetPresidentDuConseil(uint32_t AConseil, uint32_t& AConvocation) const {
    AConvocation = 0;
    for (uint32_t n : FXiConvocationConseil->GetNumerosConvocationsDeConseilParGenre(AConseil, GCC_President)) {
        const TypeConvocationConseil* c = FXiConvocationConseil->Contenu(n);
        if (!c)
            continue;
        const uint32_t personnel = c->NumeroConvoque;
        uint32_t convocation = 0;
        if (EstPresidentDuConseil(personnel, AConseil, convocation)) {
            AConvocation = convocation;
            return personnel;
        }
    }
    return 0;
}

// --- Classes

void TRequetesConseils::GetClassesDuConseil(uint32_t AConseil, TCardinalDynArray& AClasses) const {
    const uint32_t cours = FXiConseilDeClasse->GetNumeroCours(AConseil);
    AClasses = cours == 0 ? TCardinalDynArray()
                          : FXiRelationCoursRessource->GetRessourcesDuCours(cours, TypeGenreRessource::Classe, Annee());
}

void TRequetesConseils::GetClassesDeSession(uint32_t ASession, TCardinalDynArray& AClasses) const {
    TypeEnsembleCardinal classes;
    for (uint32_t conseil : FXiConseilDeClasse->GetNumerosConseilsDeSession(ASession)) {
        TCardinalDynArray duConseil;
        GetClassesDuConseil(conseil, duConseil);
        classes.Add(std::span<const uint32_t>(duConseil.begin(), duConseil.end()));
    }
    AClasses = classes.GetItems();
}

} // namespace vsm
