#pragma once
// The classes of the school. A new class is wired into what hangs on every
// class (its timetable-constraints record, a level chosen from its name when
// it has none, the default national-exam publication date, its settings for
// the whole year and for each grading period); a deleted class first loses
// everything that refers to it, then its constraints record goes with it.
// Each operation runs in its own transaction: any refusal undoes it whole.
// The built-in empty class can be neither changed nor deleted.
// Main thread only.

#include "services/structure/IServiceClasse.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiClasse;
class TXiContraintesClasse;
class TXiNiveau;
struct TypeClasse;

class TServiceClasse : public TServiceAmberon, public IServiceClasse {
    VSM_INTERFACES(TServiceAmberon, IServiceClasse)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceClasse(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    // A class of that name with the table's defaults and a fresh constraints
    // record. With ACreationClasseParDefaut, nothing is copied from the
    // built-in class and no staff is linked.
    void Creer(const QString& ANom, bool ACreationClasseParDefaut, uint32_t& ANumeroCree) override;
    // The numbers given are checked by the store's references only; the
    // constraints record is created from AContraintesClasse as it stands.
    void CreerInfosCompletAvecContraintes(const QString& ANom, const QString& AInfos, uint32_t AEffectif,
                                          uint32_t ANumeroCalendrierPreferentiel, uint32_t ANumeroNiveau,
                                          uint32_t ANumeroProfPrincipal, uint32_t ANumeroProfPrincipal2,
                                          uint32_t ANumeroDivisionGEP, const QString& ANomDivisionGEP,
                                          uint32_t ANumeroEtablissementBase, TColor ACouleur,
                                          TypeContraintesClasse& AContraintesClasse, TypeGenreNotation AGenreNotation,
                                          uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroClasse) override;
    // Each class deleted counts as done.
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauClasses,
                                     TypeOptionOperationTableau AOption) override;
    // Every class, the built-in one included (which fails like any other
    // refused element).
    IPtr<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    // The common part of both creations, given the prepared record.
    uint32_t CreerClasse(TypeClasse& AClasse, bool ACreationClasseParDefaut);
    // The level a class name designates: the standard level of its first
    // character, else the level labelled with that character; 0 when none.
    uint32_t NiveauDuNom(const QString& ANom);

    TBaseXiAmb* FBaseAmb;
    TXiClasse& FClasses;
    TXiContraintesClasse& FContraintes;
    TXiNiveau& FNiveaux;
};

} // namespace vsm
