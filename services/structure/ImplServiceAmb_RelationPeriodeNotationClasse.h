#pragma once
// The settings of a class for each grading period and for the whole year
// (period 0): at most one relation per class and period. A new relation takes
// the end of its period as its publication dates and, for an official
// period, the settings' end of that period as its school-life closing date.
//
// Only changing the council date refuses the built-in class; the other
// setters write the relation as asked. The array forms with a result report
// their failures in it; the plain array loops stop at the first failure,
// keeping the elements already done.
// Main thread only.

#include "services/structure/IServiceRelationPeriodeNotationClasse.h"
#include "store/commands/ServiceAmberon.h"

#include <functional>

namespace vsm {

class TBaseXiAmb;
class TXiBulletin;
class TXiClasse;
class TXiPeriodeNotation;
class TXiRelationPeriodeNotationClasse;

class TServiceRelationPeriodeNotationClasse : public TServiceAmberon, public IServiceRelationPeriodeNotationClasse {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationPeriodeNotationClasse)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationPeriodeNotationClasse(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                          TNetBase* ANetBase);

    void CreerSurModele(TypeRelationPeriodeNotationClasse& ARelationPeriodeNotationClasse,
                        uint32_t& ANumeroCree) override;
    // The period may be 0 (the whole year); the class must exist.
    void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
    void ModifierCoefficient(uint32_t ANumeroRelationPeriodeNotationClasse, uint16_t ACoefficient) override;
    void ModifierArrondi(uint32_t ANumeroRelationPeriodeNotationClasse, Type_Arrondi::TypeArrondi AArrondi) override;
    void ModifierNoteCloture(uint32_t ANumeroRelationPeriodeNotationClasse, bool ACloturer) override;
    IPtr<IResultat> ModifierNoteClotureDuTableau(const std::vector<uint32_t>& ATableauRelations, bool ACloturer,
                                                 TypeOptionOperationTableau AOption) override;
    void ModifierApprCloture(uint32_t ANumeroRelationPeriodeNotationClasse, bool ACloturer) override;
    IPtr<IResultat> ModifierApprClotureDuTableau(const std::vector<uint32_t>& ATableauRelations, bool ACloturer,
                                                 TypeOptionOperationTableau AOption) override;
    void ModifierB2ICloture(uint32_t ANumeroRelationPeriodeNotationClasse, bool ACloturer) override;
    IPtr<IResultat> ModifierB2IClotureDuTableau(const std::vector<uint32_t>& ATableauRelations, bool ACloturer,
                                                TypeOptionOperationTableau AOption) override;
    // The template must exist; a relation whose grades or appreciations are
    // closed keeps its template, without error.
    void ModifierBulletin(uint32_t ANumeroRelationPeriodeNotationClasse, uint32_t ANumeroBulletin) override;
    IPtr<IResultat> ModifierBulletinDuTableau(const std::vector<uint32_t>& ATableauRelations, uint32_t ANumeroBulletin,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierDateClotureVS(uint32_t ANumeroRelationPeriodeNotationClasse, double ADateClotureVS) override;
    IPtr<IResultat> ModifierDateClotureVSDuTableau(const std::vector<uint32_t>& ATableauRelations,
                                                   double ADateClotureVS, TypeOptionOperationTableau AOption) override;
    // Each relation with a council date takes it as its closing date; the
    // others are left as they are and count as done.
    IPtr<IResultat> ModifierDateClotureVSDuTableauParLaDateConseil(const std::vector<uint32_t>& ATableauRelations,
                                                                   TypeOptionOperationTableau AOption) override;
    void ModifierDateBulletin(uint32_t ANumeroRelationPeriodeNotationClasse, double ADatePublicationBulletin) override;
    // AOption is not used by the four plain loops below.
    void ModifierTableauDatePublicationBulletin(const std::vector<uint32_t>& ATableauRelations,
                                                double ADatePublicationBulletin,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierPublierBulletin(uint32_t ANumeroRelationPeriodeNotationClasse, bool ABulletinPublie) override;
    void ModifierTableauPublierBulletin(const std::vector<uint32_t>& ATableauRelations, bool ABulletinPublie,
                                        TypeOptionOperationTableau AOption) override;
    void ModifierDateReleve(uint32_t ANumeroRelationPeriodeNotationClasse, double ADatePublicationReleve) override;
    void ModifierTableauDatePublicationReleve(const std::vector<uint32_t>& ATableauRelations,
                                              double ADatePublicationReleve,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierPublierReleve(uint32_t ANumeroRelationPeriodeNotationClasse, bool ARelevePublie) override;
    void ModifierTableauPublierReleve(const std::vector<uint32_t>& ATableauRelations, bool ARelevePublie,
                                      TypeOptionOperationTableau AOption) override;
    // The council date of the class for the period, in a transaction; with
    // ADateClotureVS, a closing date that was on the previous council day
    // follows it. Nothing without a relation; the built-in class is refused.
    void ModifierDateConseilClasse(uint32_t ANumeroClasse, double ADateConseil, uint32_t ANumeroPeriodeNotation,
                                   bool ADateClotureVS) override;
    void Supprimer(uint32_t ANumeroRelationPeriodeNotationClasse) override;

protected:
    void DeclarerProxies() override;

private:
    // Reads the relation, lets AChangement set its fields, writes it back.
    void Changer(uint32_t ANumero, const std::function<void(TypeRelationPeriodeNotationClasse&)>& AChangement);
    // The array form of a setter with the modification result; each success
    // counted.
    IPtr<IResultat> SurTableau(const std::vector<uint32_t>& ATableau, TypeOptionOperationTableau AOption,
                               const std::function<void(uint32_t ANumero)>& AOperation);

    TBaseXiAmb* FBaseAmb;
    TXiBulletin& FBulletins;
    TXiClasse& FClasses;
    TXiPeriodeNotation& FPeriodes;
    TXiRelationPeriodeNotationClasse& FRelations;
};

} // namespace vsm
