#pragma once
// The assessments: creation (alone, or with their links to services and
// grading periods), each of their settings, the statistics of their grades
// (average and mean deviations above and below it) and the teachers' running
// sums of those statistics, and deletion with links, grades and masks.
//
// Operations that chain several changes run in one transaction of the base;
// the single-field setters write directly inside their caller's transaction.
// Array operations apply the single operation element by element (see
// OperationTableauServices.h).
// Main thread only.

#include "services/grades/IServiceDevoir.h"
#include "store/commands/ServiceAmberon.h"

namespace vsm {

class TBaseXiAmb;
class TXiClasse;
class TXiDevoir;
class TXiNoteDEleve;
class TXiPeriodeNotation;
class TXiRelationDevoirService;
class TXiRelationPeriodeNotationClasse;
class TXiRelationProfMetaMatiere;
class TXiService;

class TServiceDevoir : public TServiceAmberon, public IServiceDevoir {
    VSM_INTERFACES(TServiceAmberon, IServiceDevoir)
public:
    // Neither the list, the base nor the stored base (may be null) is owned.
    TServiceDevoir(TListeProxiesServicesInvocables* AListeProxies, TBaseXiAmb* ABase, TNetBase* ANetBase);

    void CreerSurModele(TypeDevoir& ADevoir, uint32_t& ANumeroCree) override;
    void CreerSimple(uint32_t ANumeroService, double ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                     bool AFacultatif, bool ABonus, const QString& ACommentaire, uint16_t ABareme, bool ARamenerSur20,
                     double ADatePublication, uint32_t& ANumeroCree) override;
    // The three arrays must hold at least ANombreServices elements (else
    // refused before anything changes).
    void Creer(uint32_t ANumeroService, double ADateDevoir, uint16_t ACoefficient, bool AVerrouille, bool AFacultatif,
               bool ABonus, const QString& ACommentaire, uint16_t ABareme, bool ARamenerSur20, double ADatePublication,
               uint32_t ANombreServices, const std::vector<uint32_t>& ATableauServices,
               const std::vector<uint32_t>& ATableauPeriodesNotation1,
               const std::vector<uint32_t>& ATableauPeriodesNotation2, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroDevoir, TypeDevoir& ADevoir) override;
    void ModifierService(uint32_t ANumeroDevoir, uint32_t ANumeroService) override;
    void ModifierDate(uint32_t ANumeroDevoir, double ADate) override;
    void Antidate(uint32_t ANumeroDevoir, double ADate) override;
    IPtr<IResultat> AntidateTableau(const std::vector<uint32_t>& ATableauDevoirs, double ADate,
                                    TypeOptionOperationTableau AOption) override;
    void ModifierDatePublication(uint32_t ANumeroDevoir, double ADatePublication) override;
    void ModifierDateDevoirEtDatePublication(uint32_t ANumeroDevoir, double ADateDevoir,
                                             double ADatePublication) override;
    void ModifierCoefficient(uint32_t ANumeroDevoir, uint16_t ACoefficient) override;
    void ModifierCommentaire(uint32_t ANumeroDevoir, const QString& ACommentaire) override;
    void ModifierBareme(uint32_t ANumeroDevoir, uint16_t ABareme) override;
    void ModifierRamenerSur20(uint32_t ANumeroDevoir, bool ARamenerSur20) override;
    void ModifierModificationClient(uint32_t ANumeroDevoir, bool AModificationClient) override;
    IPtr<IResultat> ModifierModificationClientTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                      bool AModificationClient,
                                                      TypeOptionOperationTableau AOption) override;
    void ModifierFaculatif(uint32_t ANumeroDevoir, bool AFacultatif, bool AEstBonus) override;
    IPtr<IResultat> ModifierFacultatifTableau(const std::vector<uint32_t>& ATableauDevoirs, bool AFacultatif,
                                              bool AEstBonus, TypeOptionOperationTableau AOption) override;
    void ModifierVerrouillage(uint32_t ANumeroDevoir, bool AVerrouiller) override;
    IPtr<IResultat> ModifierVerrouillageTableau(const std::vector<uint32_t>& ATableauDevoirs, bool AVerrouiller,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierPeriode(uint32_t ANumeroDevoir, bool AEstPeriodeNotationPrincipale,
                         uint32_t ANumeroPeriodeNotation) override;
    IPtr<IResultat> ModifierPeriodeTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                           bool AEstPeriodeNotationPrincipale, uint32_t ANumeroPeriodeNotation,
                                           TypeOptionOperationTableau AOption) override;
    void ModifierParametrage(uint32_t ANumeroDevoir, double ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                             bool AFacultatif, bool ABonus, const QString& ACommentaire, uint16_t ABareme,
                             bool ARamenerSur20, double ADatePublication, const std::vector<uint32_t>& ATableauServices,
                             const std::vector<uint32_t>& ATableauPeriodesNotation1,
                             const std::vector<uint32_t>& ATableauPeriodesNotation2) override;
    void CalculerMoyenneEtEcartType(uint32_t ANumeroDevoir) override;
    void Supprimer(uint32_t ANumeroDevoir) override;
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                     TypeOptionOperationTableau AOption) override;
    void ModifierAPSA(uint32_t ANumeroDevoir, bool AEstAPSA) override;
    IPtr<IResultat> ModifierAPSATableau(const std::vector<uint32_t>& ATableauDevoirs, bool AEstAPSA,
                                        TypeOptionOperationTableau AOption) override;

    // Whether the assessment's grades are locked: it is Verrouille, or one of
    // its links has a period in which grade entry is closed for the class of
    // the link's service (for a group service, the class of one of its parts).
    bool NotesVerrouillees(uint32_t ANumeroDevoir) const;
    // The teacher-statistics article of the assessment's first service (its
    // teacher, subject group and level); with ACreer it is created when
    // missing and the three are known. 0 when there is none.
    uint32_t ArticleStatistiques(uint32_t ANumeroDevoir, bool ACreer);

protected:
    void DeclarerProxies() override;

private:
    TypeDevoir Lire(uint32_t ANumeroDevoir) const;
    // The stored article's Ident and DateCreation are kept, DateDevoir is cut
    // to its day, and a moved day clears DateOrigine; ADevoir carries the
    // record written.
    void Ecrire(uint32_t ANumeroDevoir, TypeDevoir& ADevoir);
    // The first service of the assessment's links; 0 when it has none.
    uint32_t PremierService(uint32_t ANumeroDevoir) const;
    uint32_t NiveauDuService(uint32_t ANumeroService) const;
    bool NoteClotureePourService(uint32_t ANumeroPeriode, uint32_t ANumeroService) const;

    TBaseXiAmb* FBaseAmb;
    TXiClasse& FClasses;
    TXiDevoir& FDevoirs;
    TXiNoteDEleve& FNotes;
    TXiPeriodeNotation& FPeriodes;
    TXiRelationDevoirService& FLiens;
    TXiRelationPeriodeNotationClasse& FPeriodesClasses;
    TXiRelationProfMetaMatiere& FStatistiques;
    TXiService& FServices;
};

} // namespace vsm
