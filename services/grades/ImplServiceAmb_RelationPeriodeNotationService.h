#pragma once
// How each teaching service is graded in each grading period: whether the
// period is active for it and its averaging settings there.
//
// A plain activity change (ModifierPeriodeActive) touches its own relation
// only. A change "with related services" keeps a service graded in a
// consistent set of periods: it also sets the service's periods of the other
// grading kind and its whole-year period (unless entry is closed in them for
// the service), its sub-subject services' relation for the same period and,
// when the period goes off, the parents of the services attached to it. Every
// change the spreading makes goes through ModifierPeriodeActive, so it does
// not spread further by itself. None opens a transaction: the caller's
// transaction, if any, covers the whole spreading.
// Main thread only.

#include "core/containers/DynArray.h"
#include "model/settings/Type_GenreNotation.h"
#include "services/grades/IServiceRelationPeriodeNotationService.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiPeriodeNotation;
class TXiRelationPeriodeNotationService;
class TXiService;

class TServiceRelationPeriodeNotationService : public TServiceAmberon, public IServiceRelationPeriodeNotationService {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationPeriodeNotationService)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationPeriodeNotationService(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                           TNetBase* ANetBase);

    void CreerSurModele(TypeRelationPeriodeNotationService& ARelationPeriodeNotationService,
                        uint32_t& ANumeroCree) override;
    // A relation with the table's defaults; the period may be 0.
    void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroService, uint32_t& ANumeroCree) override;
    // The stored record's identity is kept.
    void Modifier(uint32_t ANumeroRelationPeriodeNotationService,
                  TypeRelationPeriodeNotationService& ARelationPeriodeNotationService) override;
    void ModifierPeriodeActive(uint32_t ANumeroRelationPeriodeNotationService, bool APeriodeActive) override;
    void ModifierMoyenneParSousMatiere(uint32_t ANumeroRelationPeriodeNotationService,
                                       bool AMoyenneParSousMatiere) override;
    void ModifierRefBulletinSurLaClasse(uint32_t ANumeroRelationPeriodeNotationService,
                                        bool ARefBulletinSurLaClasse) override;
    void ModifierAvecBonus(uint32_t ANumeroRelationPeriodeNotationService, bool AAvecBonus) override;
    void ModifierUniquementNotesSupA10(uint32_t ANumeroRelationPeriodeNotationService,
                                       bool AUniquementNotesSupA10) override;
    void ModifierCoefficientService(uint32_t ANumeroRelationPeriodeNotationService,
                                    uint16_t ACoefficientService) override;
    void ModifierCoefficientNoteHaute(uint32_t ANumeroRelationPeriodeNotationService,
                                      uint16_t ACoefficientNoteHaute) override;
    void ModifierCoefficientNoteBasse(uint32_t ANumeroRelationPeriodeNotationService,
                                      uint16_t ACoefficientNoteBasse) override;
    void ModifierArrondi(uint32_t ANumeroRelationPeriodeNotationService, Type_Arrondi::TypeArrondi AArrondi) override;
    void ModifierArrondiMoyClasseGroupe(uint32_t ANumeroRelationPeriodeNotationService,
                                        Type_Arrondi::TypeArrondi AArrondi) override;
    // Both spread the new activity to the related periods and services.
    void InverserActivitePeriode(uint32_t ANumeroRelationPeriodeNotationService) override;
    void ModifierActivitePeriodeEtServicesConnexes(uint32_t ANumeroRelationPeriodeNotationService,
                                                   bool APeriodeActive) override;
    IPtr<IResultat>
    ModifierActiviteServiceConnexesPourTableau(const std::vector<uint32_t>& ATableauRelationsPeriodeNotationService,
                                               bool APeriodeActive, TypeOptionOperationTableau AOption) override;
    void ModifierNombreECTS(uint32_t ANumeroRelationPeriodeNotationService, int32_t ANombreECTS) override;
    void Supprimer(uint32_t ANumeroRelationPeriodeNotationService) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                     TypeOptionOperationTableau AOption) override;

    // The services attached to a class service that no longer share an active
    // period with it, gathered from AService's class services (and those of
    // its sub-subject services): the ones that should lose their attachment.
    TCardinalDynArray ServicesSansPeriodeActiveCommune(uint32_t AService) const;

protected:
    void DeclarerProxies() override;

private:
    // The spreading of the activity of ARelation, as stored.
    void PropagerDepuisRelation(uint32_t ARelation);
    void AlignerAutresPeriodes(uint32_t AService, uint32_t ARelation);
    // Sets the activity through the service list, so that it does not spread.
    void ActiverRelation(uint32_t ARelation, bool AActive);

    TypeGenreNotation GenreNotationDeService(uint32_t AService) const;
    // Grade entry is closed for the period in the service's class or in a class of its group.
    bool EstClotureePourService(uint32_t APeriode, uint32_t AService) const;
    bool ExistePeriodeActiveCommune(uint32_t AService1, uint32_t AService2, TypeGenreNotation AGenre) const;
    bool EstActive(uint32_t APeriode, uint32_t AService) const;

    TBaseXiAmb* FBaseAmb;
    TXiPeriodeNotation& FPeriodes;
    TXiRelationPeriodeNotationService& FRelations;
    TXiService& FServices;
};

} // namespace vsm
