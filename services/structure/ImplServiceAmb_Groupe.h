#pragma once
// The groups of the school. A group has a timetable name (NomTEV) and a
// grades name (NomKORVANE, at most 20 characters); each is kept free among
// the groups: a timetable name takes "_" in front, a grades name is derived
// from the wanted one by the group table's rule. A group made by or for the
// timetable product takes the standard level its name designates.
// The built-in empty group can be neither changed nor deleted. No operation
// here opens a transaction: each changes one article.
// Main thread only.

#include "services/structure/IServiceGroupe.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiGroupe;

class TServiceGroupe : public TServiceAmberon, public IServiceGroupe {
    VSM_INTERFACES(TServiceAmberon, IServiceGroupe)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceGroupe(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    // The record as it stands.
    void CreerSurModele(TypeGroupe& AGroupe, uint32_t& ANumeroCree) override;
    // ANom is the timetable name with ACreeParTEV (the grades name derived
    // from it), else the grades name (the timetable name made free from it).
    void Creer(const QString& ANom, bool ACreeParTEV, bool AMAJAutoDepuisTEV, uint32_t& ANumeroCree) override;
    void CreerParRepartition(const QString& ANom, uint32_t& ANumeroCree) override;

    // The grades name follows when it was the one derived from the old
    // timetable name (or equal to it); the timetable name is taken as given.
    void ModifierNomTEV(uint32_t ANumeroGroupe, const QString& ANomTEV) override;
    // A group not made by the timetable product takes a free timetable name
    // after its new grades name.
    void ModifierNomKORVANE(uint32_t ANumeroGroupe, const QString& ANomKORVANE) override;
    IPtr<IResultat> ReinitialiserNomKORVANETableau(const std::vector<uint32_t>& ATableauGroupes,
                                                   TypeOptionOperationTableau AOption) override;

    void ModifierEffectif(uint32_t ANumeroGroupe, uint32_t AEffectif) override;
    IPtr<IResultat> ModifierEffectifTableau(const std::vector<uint32_t>& ATableauGroupes, uint32_t AEffectif,
                                            TypeOptionOperationTableau AOption) override;
    // A level of 0 clears it; another must exist.
    void ModifierNiveau(uint32_t ANumeroGroupe, uint32_t ANumeroNiveau) override;
    IPtr<IResultat> ModifierNiveauTableau(const std::vector<uint32_t>& ATableauGroupes, uint32_t ANumeroNiveau,
                                          TypeOptionOperationTableau AOption) override;
    // The ministry group and its name; 0 clears both.
    void ModifierGroupeGEP(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP) override;
    void ModifierNomGroupeGEP(uint32_t ANumeroGroupe, const QString& ANomGroupeGEP) override;
    void ModifierContrat(uint32_t ANumeroGroupe, uint32_t ANumeroContrat) override;
    IPtr<IResultat> ModifierContratTableau(const std::vector<uint32_t>& ATableauGroupes, uint32_t ANumeroContrat,
                                           TypeOptionOperationTableau AOption) override;
    void ModifierMAJAutoDepuisTEV(uint32_t ANumeroGroupe, bool AMAJAutoDepuisTEV) override;
    void ModifierGenreNotation(uint32_t ANumeroGroupe, TypeGenreNotation AGenreNotation) override;
    // The grading kind of the classes behind the group's components: none
    // without, Multiple when they differ.
    void ActualiserGenreNotation(uint32_t ANumeroGroupe) override;
    // Every group but the empty one forgets its ministry group's name; each
    // group cleared counts as done.
    IPtr<IResultat> ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    // The standard level a timetable name designates, 0 when none.
    uint32_t NiveauStandardDuNom(const QString& ANom) const;

    TBaseXiAmb* FBaseAmb;
    TXiGroupe& FGroupes;
};

} // namespace vsm
