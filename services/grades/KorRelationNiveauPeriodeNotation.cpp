#include "services/grades/KorRelationNiveauPeriodeNotation.h"

#include "model/base/BaseXiAmb.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_PeriodeNotation.h"
#include "model/tables/TableAmb_RelationNiveauPeriodeNotation.h"
#include "services/facades/TraitementsAmb.h"
#include "services/grades/IServiceRelationNiveauPeriodeNotation.h"
#include "services/grades/KorOutils.h"

namespace vsm::KorRelationNiveauPeriodeNotation {

using namespace vsm::traitements;
using I = IServiceRelationNiveauPeriodeNotation;

namespace {

TBaseXiAmb& Base() { return BaseEtablissementCourante(); }
TXiRelationNiveauPeriodeNotation& Relations() { return Base().Xi<TXiRelationNiveauPeriodeNotation>(); }

// The article at that rank of the list order; 0 when there is none.
template <class Table>
uint32_t ParRang(Table& ATable, TIndexXi* AIndex, uint32_t ARang) {
    if (ARang == 0)
        return 0;
    TCurseurSauve sauve(ATable);
    return ATable.GestionCourant()->AccederParRang(AIndex, ARang) ? ATable.GestionCourant()->Numero() : 0;
}

uint32_t ClasseDeRang(uint32_t ARang) {
    TXiClasse& classes = Base().Xi<TXiClasse>();
    return ParRang(classes, classes.IndexNom(), ARang);
}

uint32_t GroupeDeRang(uint32_t ARang) {
    TXiGroupe& groupes = Base().Xi<TXiGroupe>();
    return ParRang(groupes, groupes.IndexNomTEV(), ARang);
}

uint32_t NiveauDeClasse(uint32_t AClasse) {
    const TypeClasse* c = Base().Xi<TXiClasse>().Contenu(AClasse);
    return c ? c->NumeroNiveau : 0;
}

// The classes of the group's students over the calculation period.
TCardinalDynArray ClassesDuGroupe(uint32_t AGroupe) {
    const TypePeriodeNotationCalcul& calcul = PeriodeNotationCalcul();
    TCardinalDynArray classes;
    Base().Requetes<TRequetesGroupe>().GetClassesDesElevesDuGroupe(AGroupe, calcul.DateDebutNotation,
                                                                   calcul.DateFinNotation, classes);
    return classes;
}

// No period, or a built-in one: nothing to attach.
bool PeriodeInutilisable(uint32_t APeriode) {
    return APeriode == 0 || Base().Xi<TXiPeriodeNotation>().EstPeriodePredefinie(APeriode);
}

bool Attachee(uint32_t APeriode, uint32_t ANiveau) { return Relations().GetNumeroRelation(APeriode, ANiveau) != 0; }

} // namespace

bool AssocierPeriodeNiveau(uint32_t APeriode, uint32_t ANiveau) {
    return Creation<I, TXiRelationNiveauPeriodeNotation>(
        "Creer", [&](I& s, uint32_t& ANumeroCree) { s.Creer(APeriode, ANiveau, ANumeroCree); });
}

bool SupprimerRelationNiveauPeriode(uint32_t ARelation) {
    return Simple<I>("Supprimer", [&](I& s) { s.Supprimer(ARelation); });
}

bool AssocierPeriodeClasseOuGroupe(uint32_t ARangClasse, uint32_t ARangGroupe, uint32_t APeriode) {
    return ARangClasse != 0 ? AssocierPeriodeClasse(ARangClasse, APeriode)
                            : AssocierPeriodeGroupe(ARangGroupe, APeriode);
}

bool AssocierPeriodeClasse(uint32_t ARangClasse, uint32_t APeriode) {
    if (ARangClasse == 0 || APeriode == 0)
        return false;
    const uint32_t niveau = NiveauDeClasse(ClasseDeRang(ARangClasse));
    return niveau != 0 && AssocierPeriodeNiveau(APeriode, niveau);
}

bool AssocierPeriodeGroupe(uint32_t ARangGroupe, uint32_t APeriode) {
    if (ARangGroupe == 0 || APeriode == 0)
        return false;
    const uint32_t groupe = GroupeDeRang(ARangGroupe);
    if (groupe == 0)
        return false;
    TypeEnsembleCardinal niveaux;
    for (uint32_t c : ClassesDuGroupe(groupe))
        if (const uint32_t n = NiveauDeClasse(c); n != 0)
            niveaux.Add(n);
    bool reussi = true;
    for (uint32_t n : niveaux.GetItems())
        if (!Attachee(APeriode, n))
            reussi = AssocierPeriodeNiveau(APeriode, n) && reussi;
    return reussi;
}

bool ExisteRelationNiveauPeriode(uint32_t APeriode, uint32_t ANiveau) {
    const uint32_t n = Relations().GetNumeroRelation(APeriode, ANiveau);
    return n != 0 && Relations().GestionCourant()->Acceder(n);
}

uint32_t EtatAssociationClasse(uint32_t APeriode, uint32_t ARangClasse) {
    if (PeriodeInutilisable(APeriode))
        return 0;
    return EtatAssociationClasseNumero(APeriode, ClasseDeRang(ARangClasse));
}

uint32_t EtatAssociationClasseNumero(uint32_t APeriode, uint32_t AClasse) {
    if (PeriodeInutilisable(APeriode))
        return 0;
    return Attachee(APeriode, NiveauDeClasse(AClasse)) ? 0 : 1;
}

uint32_t EtatAssociationGroupe(uint32_t APeriode, uint32_t ARangGroupe) {
    if (PeriodeInutilisable(APeriode))
        return 0;
    const TCardinalDynArray classes = ClassesDuGroupe(GroupeDeRang(ARangGroupe));
    if (classes.empty())
        return cAssociationPartielle;
    bool toutes = true, aucune = true;
    for (uint32_t c : classes) {
        if (Attachee(APeriode, NiveauDeClasse(c)))
            aucune = false;
        else
            toutes = false;
    }
    if (aucune)
        return 1;
    return toutes ? 0 : cAssociationPartielle;
}

uint32_t EtatAssociation(uint32_t ARangClasse, uint32_t ARangGroupe) {
    return EtatAssociationPourPeriode(PeriodeNotationCalcul().NumeroPeriodeNotation, ARangClasse, ARangGroupe);
}

uint32_t EtatAssociationPourPeriode(uint32_t APeriode, uint32_t ARangClasse, uint32_t ARangGroupe) {
    return ARangClasse != 0 ? EtatAssociationClasse(APeriode, ARangClasse)
                            : EtatAssociationGroupe(APeriode, ARangGroupe);
}

bool ParcourirRelationsDeLaPeriode(TRappelParcoursBase ARappel, void* AData) {
    TBaseXiAmb& base = Base();
    return ParcourirCurseur(base, Relations(),
                            Relations().GetNumerosRelationsDePeriode(Courant(base.Xi<TXiPeriodeNotation>())), ARappel,
                            AData);
}

bool PeriodeAssocieeAUnNiveau() {
    return ParcourirRelationsDeLaPeriode([](TBaseXiAmb*, void*) { return true; }, nullptr);
}

} // namespace vsm::KorRelationNiveauPeriodeNotation
