#pragma once
// The links between students and their guardians. A link carries the
// kinship, the legal rank (1, 2, or 0 for another contact; ranks 1 and 2 held
// once at most per student), what the guardian receives for the student and
// the parents' web-space access. The bulk recomputations read every link once
// and change the flags through a handful of array operations.
// Main thread only.

#include "services/people/IServiceRelationEleveResponsable.h"
#include "store/commands/ServiceAmberon.h"

#include <functional>
#include <optional>
#include <set>

namespace vsm {

class TBaseXiAmb;
class TXiRelationEleveResponsable;

class TServiceRelationEleveResponsable : public TServiceAmberon, public IServiceRelationEleveResponsable {
    VSM_INTERFACES(TServiceAmberon, IServiceRelationEleveResponsable)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceRelationEleveResponsable(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase,
                                     TNetBase* ANetBase);

    // The record as given; the table checks its references.
    void CreerSurModele(TypeRelationEleveResponsable& ARelationEleveResponsable, uint32_t& ANumeroCree) override;
    // Student and guardian must exist. Ranks 1 and 2 give the parents'-space
    // access; rank 1 also makes the guardian receive the report cards and the
    // student information (not the teachers' information).
    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroResponsable, uint32_t AResponsableLegal,
               uint32_t& ANumeroCree) override;
    // The stored Ident is kept, and copied into the caller's record.
    void ModifierSurModele(uint32_t ANumeroRelationEleveResponsable,
                           TypeRelationEleveResponsable& ARelationEleveResponsable) override;

    // Single-field changes; the relation must exist.
    void ModifierDestinataireBulletin(uint32_t ANumeroRelationEleveResponsable, bool ADestinataireBulletin) override;
    IPtr<IResultat> ModifierDestinataireBulletinTableau(const std::vector<uint32_t>& ATableauRelationsEleveResponsable,
                                                        bool ADestinataireBulletin,
                                                        TypeOptionOperationTableau AOption) override;
    void ModifierDestinataireInfosEleve(uint32_t ANumeroRelationEleveResponsable, bool ADestinataireInfosEleve) override;
    IPtr<IResultat>
    ModifierDestinataireInfosEleveTableau(const std::vector<uint32_t>& ATableauRelationsEleveResponsable,
                                          bool ADestinataireInfosEleve, TypeOptionOperationTableau AOption) override;
    void ModifierDestinataireInfosProfesseur(uint32_t ANumeroRelationEleveResponsable,
                                             bool ADestinataireInfosProfesseur) override;
    IPtr<IResultat>
    ModifierDestinataireInfosProfesseurTableau(const std::vector<uint32_t>& ATableauRelationsEleveResponsable,
                                               bool ADestinataireInfosProfesseur,
                                               TypeOptionOperationTableau AOption) override;
    // Refuses a relation that may not be modified.
    void ModifierDestinataireInfosRencontre(uint32_t ANumeroRelationEleveResponsable,
                                            bool ADestinataireInfosRencontre) override;
    IPtr<IResultat>
    ModifierDestinataireInfosRencontreTableau(const std::vector<uint32_t>& ATableauRelationsEleveResponsable,
                                              bool ADestinataireInfosRencontre,
                                              TypeOptionOperationTableau AOption) override;
    // The kinship must exist (0: none).
    void ModifierLienParente(uint32_t ANumeroRelationEleveResponsable, uint32_t ANumeroLienParente) override;
    IPtr<IResultat> ModifierLienParenteTableau(const std::vector<uint32_t>& ATableauRelationsEleveResponsable,
                                               uint32_t ANumeroLienParente,
                                               TypeOptionOperationTableau AOption) override;
    void ModifierResponsableLegal(uint32_t ANumeroRelationEleveResponsable, uint32_t AResponsableLegal) override;
    IPtr<IResultat> ModifierResponsableLegalTableau(const std::vector<uint32_t>& ATableauRelationsEleveResponsable,
                                                    uint32_t AResponsableLegal,
                                                    TypeOptionOperationTableau AOption) override;
    void ModifierAccesEspaceParents(uint32_t ANumeroRelationEleveResponsable, bool AAccesEspaceParents) override;
    IPtr<IResultat> ModifierAccesEspaceParentsTableau(const std::vector<uint32_t>& ATableauRelationsEleveResponsable,
                                                      bool AAccesEspaceParents,
                                                      TypeOptionOperationTableau AOption) override;

    // Who receives the report cards, the student information and the meeting
    // invitations: the legal guardian 1, and the legal guardian 2 when the
    // student has no guardian 1 or lives elsewhere than guardian 1. Other
    // contacts and the teachers' information are left alone; failures of
    // single links are skipped.
    void ReinitialiserDestinatairesBulletinRencontresEtInfosEleve() override;
    // The same, changing only the links of those students (of those guardians).
    void ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(
        const std::vector<uint32_t>& ATableauEleves) override;
    void ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables(
        const std::vector<uint32_t>& ATableauResponsables) override;
    // Parents'-space access for the same guardians; every other link loses it.
    void ReinitialiserAccesEspaceParents() override;

    // The link goes; the guardian stays.
    void Supprimer(uint32_t ANumeroRelationEleveResponsable) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsEleveResponsable,
                                     TypeOptionOperationTableau AOption) override;
    // The table's default record with these fields; the parents'-space access keeps its default.
    void CreerAvecInfosComplet(uint32_t ANumeroEleve, uint32_t ANumeroResponsable, uint32_t ANumeroLienParente,
                               bool ADestinataireBulletin, bool ADestinataireInfosEleve,
                               bool ADestinataireInfosProfesseur, bool ADestinataireInfosRencontre,
                               uint32_t AResponsableLegal, uint32_t& ANumeroCree) override;
    // Refuses a relation that may not be modified.
    void ModifierResponsable(uint32_t ANumeroRelationEleveResponsable, uint32_t ANumeroResponsable) override;
    // The student's links of those two ranks exchange their ranks (and get new
    // numbers); all or nothing, refused when either link is missing.
    void PermuterResponsablesLegaux(uint32_t ANumeroEleve, uint32_t AResponsableLegal1,
                                    uint32_t AResponsableLegal2) override;
    IPtr<IResultat> PermuterResponsablesLegauxDesEleves(const std::vector<uint32_t>& ANumerosEleves,
                                                        uint32_t AResponsableLegal1, uint32_t AResponsableLegal2,
                                                        TypeOptionOperationTableau AOption) override;

protected:
    void DeclarerProxies() override;

private:
    // Reads the link, changes it and writes it back through the table's checked write.
    void Changer(uint32_t ANumero, const std::function<void(TypeRelationEleveResponsable&)>& AChangement);
    // Legal guardian 2 counts as a first guardian: the student has no legal
    // guardian 1, or guardian 2's address says something guardian 1's does not.
    bool CommeResponsableLegal1(const TypeRelationEleveResponsable& ARelation);
    // The recomputation of the recipients; ARelationsRetenues, when given,
    // limits the changes to those links.
    void ReinitialiserDestinataires(const std::optional<std::set<uint32_t>>& ARelationsRetenues);

    TBaseXiAmb* FBase;
    TXiRelationEleveResponsable& FRelations;
};

} // namespace vsm
