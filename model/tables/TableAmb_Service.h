#pragma once
// The teaching services. A service is one teacher teaching a subject (or a
// sub-subject, for a sub-service) to a whole class, to a whole group, or to
// the share of a group that belongs to one class (a part service: both class
// and group set).
//
// The services form trees through IdentServicePere (idents, not numbers):
// - a subject service of a whole class or group is its own parent (a root);
// - a part service hangs on the group service of the same kind, subject,
//   group and teacher (class 0);
// - a sub-service hangs on a subject service of the same class and group;
// - a part service may be attached (IdentServiceRattachement) to a
//   whole-class subject service, of which it then counts as a sub-service;
// - a co-taught subject service has one sub-service per co-teacher.
// Every lookup answers 0, false or an empty result for a number that
// designates no service; walks up the tree end even on looping parent links.

#include "core/calendar/Type_GenreRessource.h"
#include "core/containers/EnsembleCardinal.h"
#include "model/tables/TableAmb_Classe.h"
#include "model/tables/TableAmb_Groupe.h"
#include "model/tables/TableAmb_Matiere.h"
#include "model/tables/TableAmb_Professeur.h"
#include "model/tables/TableAmb_SousMatiere.h"
#include "model/tables/TableAmb_SurMatiere.h"
#include "model/tables/decl/Services.h"

#include <span>

namespace vsm {

// The record forms of the service kind tests.
inline bool EstServiceDeMatiere(const TypeService& AService) { return AService.GenreService == GS_Matiere; }
inline void SetEstServiceDeMatiere(TypeService& AService, bool AEstMatiere) {
    AService.GenreService = AEstMatiere ? GS_Matiere : GS_SousMatiere;
}
// A part service: the share of a group service that concerns one class.
inline bool EstServiceDeGroupeDansClasse(const TypeService& AService) {
    return AService.NumeroClasse > 0 && AService.NumeroGroupe != 0;
}

class TXiService : public TXiService_Base {
public:
    using TXiService_Base::TXiService_Base;

    // --- One service
    bool EstServiceDeMatiere(uint32_t ANumero) const;
    bool EstServiceDeGroupeDansClasse(uint32_t ANumero) const;
    bool EstSansClasse(uint32_t ANumero) const;
    bool EstSansGroupe(uint32_t ANumero) const;
    // A subject service that is neither a part service nor attached.
    bool EstServiceDeMatiereEntier(uint32_t ANumero) const;
    bool AUnServicePere(uint32_t ANumero) const { return GetNumeroServicePere(ANumero) != ANumero; }
    // A subject service's own flag; for a sub-service that of its parent.
    bool EstEnCoEnseignement(uint32_t ANumero) const;
    bool EstSousServiceIssuDeCoEnseignement(uint32_t ANumero) const;
    bool EstProfesseurDuServiceEnCoEnseignement(uint32_t ANumero, uint32_t ANumeroProfesseur) const;
    bool EstRattache(uint32_t ANumero) const;
    // The group of a service with a group (a part service included), else its
    // class; true when that number is not 0.
    bool GetRessource(uint32_t ANumero, TypeGenreRessource& AGenre, uint32_t& ANumeroRessource) const;
    // The group for Groupe, the class for Classe, 0 for any other kind.
    uint32_t GetNumeroRessource(uint32_t ANumero, TypeGenreRessource AGenre) const;
    // The subject; for a sub-service the mother subject of its sub-subject.
    uint32_t GetNumeroMatiereDuService(uint32_t ANumero) const;
    uint32_t GetNumeroMatiereDuService(const TypeService& AService) const;
    uint32_t GetNumeroMetaMatiere(uint32_t ANumero) const;
    // A part service has the volume of its group service (zero when that is missing).
    void GetVolumeHoraire(uint32_t ANumero, TypeDuree& ADuree) const;
    // False and the empty record without a parent.
    bool LireServicePere(uint32_t ANumero, TypeService& AArticle) const;

    // --- Exact lookups through the key (0 or false when none)
    uint32_t GetNumeroService(TypeGenreService AGenre, uint32_t ANumeroMatiere, uint32_t ANumeroClasse,
                              uint32_t ANumeroGroupe, uint32_t ANumeroProfesseur) const {
        return ChercherService(AGenre, ANumeroMatiere, ANumeroClasse, ANumeroGroupe, ANumeroProfesseur);
    }
    bool ChercherSousService(uint32_t ANumeroSousMatiere, uint32_t ANumeroClasse, uint32_t ANumeroGroupe,
                             uint32_t ANumeroProfesseur, uint32_t& ANumeroService) const;
    // The group service of a part service; 0 for any other service.
    uint32_t GetNumeroServiceDuGroupe(uint32_t ANumero) const;
    // The subject service with the subject, group and teacher of ANumero in
    // that class: from a group service, that class's part service.
    uint32_t GetNumeroServiceDeMatiereDansClasse(uint32_t ANumero, uint32_t ANumeroClasse) const;

    // --- Tree and attachment (sets ascending; lists in index order)
    // A root gives itself.
    uint32_t GetNumeroServicePere(uint32_t ANumero) const;
    uint32_t GetNumeroServicePere(const TypeService& AService) const;
    // At most two steps up.
    uint32_t GetNumeroServiceRacine(uint32_t ANumero) const;
    void GetNumerosServicesAncetres(uint32_t ANumero, TCardinalDynArray& ANumeros) const;
    // Every service hanging on ANumero, whatever its kind.
    void GetNumerosServicesFils(uint32_t ANumero, TCardinalDynArray& ANumeros) const;
    // A part service's sub-services are the class's shares of its group
    // service's sub-services.
    void GetNumerosSousServices(uint32_t ANumero, TCardinalDynArray& ANumeros) const;
    uint32_t GetNombreSousServices(uint32_t ANumero) const;
    void GetNumerosSousServicesDuProfesseur(uint32_t ANumero, uint32_t ANumeroProfesseur,
                                            TCardinalDynArray& ANumeros) const;
    // The services of the same kind hanging on ANumero (a group service's parts).
    void GetNumerosServicesParties(uint32_t ANumero, TCardinalDynArray& ANumeros) const;
    void GetNumerosSousServicesEtParties(uint32_t ANumero, TCardinalDynArray& ANumeros) const;
    void GetNumerosSousServicesEtPartiesDuServiceRacine(uint32_t ANumero, TCardinalDynArray& ANumeros) const;
    // Every sub-service that is also a part service.
    void GetNumerosSousServicesParties(TCardinalDynArray& ANumeros) const;
    // The given numbers without those one of whose ancestors is given too.
    void RetirerServicesDescendants(std::span<const uint32_t> ANumeros, TCardinalDynArray& AResultat) const;
    bool ContientServiceDeMatiere(const TypeEnsembleCardinal& ANumeros) const;
    uint32_t GetNumeroServiceRattachement(uint32_t ANumero) const;
    // For a service without class, the attachments of its parts; else its own.
    void GetNumerosServicesDeRattachement(uint32_t ANumero, TCardinalDynArray& ANumeros) const;
    // The subject services attached to ANumero, by parent ident then ident.
    void GetNumerosServicesRattaches(uint32_t ANumero, TCardinalDynArray& ANumeros) const;

    // --- Services of a class, group, subject or teacher (lists in index order)
    void GetNumerosServicesDeClasse(uint32_t ANumeroClasse, bool AAvecGroupes, TCardinalDynArray& ANumeros) const;
    void GetNumerosServicesDeMatiereDeClasse(uint32_t ANumeroClasse, bool AAvecGroupes,
                                             TCardinalDynArray& ANumeros) const;
    void GetNumerosServicesDeGroupe(uint32_t ANumeroGroupe, bool AAvecClasses, TCardinalDynArray& ANumeros) const;
    void GetNumerosServicesDeGroupeDansClasse(uint32_t ANumeroGroupe, uint32_t ANumeroClasse, bool ATousGenres,
                                              TCardinalDynArray& ANumeros) const;
    bool ClasseAServices(uint32_t ANumeroClasse) const;
    bool GroupeAServices(uint32_t ANumeroGroupe) const;
    bool ProfesseurAServices(uint32_t ANumeroProfesseur) const;
    void GetNumerosServicesParMatiere(uint32_t ANumeroMatiere, TypeGenreService AGenre,
                                      TCardinalDynArray& ANumeros) const;
    void GetNumerosServicesDeMatiere(uint32_t ANumeroMatiere, TCardinalDynArray& ANumeros) const {
        GetNumerosServicesParMatiere(ANumeroMatiere, GS_Matiere, ANumeros);
    }
    void GetNumerosServicesDeSousMatiere(uint32_t ANumeroSousMatiere, TCardinalDynArray& ANumeros) const {
        GetNumerosServicesParMatiere(ANumeroSousMatiere, GS_SousMatiere, ANumeros);
    }
    void GetNumerosServicesDuGenre(TypeGenreService AGenre, TCardinalDynArray& ANumeros) const;
    void GetNumerosServicesDeSurMatiere(uint32_t ANumeroSurMatiere, TCardinalDynArray& ANumeros) const;
    void GetNumerosServicesParProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) const;
    // The raw subject field, whatever the kind.
    void GetNumerosServicesDuProfesseurEtDeMatiere(uint32_t ANumeroProfesseur, uint32_t ANumeroMatiere,
                                                   TCardinalDynArray& ANumeros) const;
    // The teacher's services widened by co-teaching: a teacher of a
    // co-taught service sees that subject service, its parts and all its
    // sub-services.
    void GetNumerosServicesDuProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) const;
    // The same, each sub-service replaced by its parent.
    void GetNumerosServicesDeMatiereDuProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) const;
    void GetNumerosServicesDuProfesseurDansClasse(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                                                  bool AServiceDuGroupe, TCardinalDynArray& ANumeros) const;
    void GetNumerosClassesDuProfesseur(uint32_t ANumeroProfesseur, bool ASansGroupes,
                                       TCardinalDynArray& ANumeros) const;
    // ANumeroClasse 0: every class.
    void GetNumerosMatieresDuProfesseurDansClasse(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                                                  TCardinalDynArray& ANumeros) const;
    void GetNumerosMatieresDuProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) const {
        GetNumerosMatieresDuProfesseurDansClasse(ANumeroProfesseur, 0, ANumeros);
    }
    // A subject without meta-subject contributes 0.
    void GetNumerosMetaMatieresDuProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) const;
    // The real teachers sharing a meta-subject with those given, by number.
    void GetNumerosProfesseursDesMetaMatieres(std::span<const uint32_t> AMetaMatieres,
                                              TCardinalDynArray& ANumeros) const;
    void GetNumerosMatieresDuGroupe(uint32_t ANumeroGroupe, TCardinalDynArray& ANumeros) const;
    bool ProfesseurEnseigneMetaMatiereDansClasse(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere,
                                                 uint32_t ANumeroClasse) const;

    // --- Teachers of a service (sets)
    void GetNumerosProfesseursEnCoEnseignement(uint32_t ANumero, bool AAvecProfDuService,
                                               TCardinalDynArray& ANumeros) const;
    bool EstProfesseurEnCoEnseignement(uint32_t ANumero, uint32_t ANumeroProfesseur) const;
    // Its own teacher, the co-teachers, and for a sub-service its root's.
    void GetNumerosProfesseurs(uint32_t ANumero, TCardinalDynArray& ANumeros) const;
    bool EstProfesseurDuService(uint32_t ANumero, uint32_t ANumeroProfesseur) const;
    void GetNumerosProfesseursDuServiceComplet(uint32_t ANumero, bool AAvecProfDuService,
                                               TCardinalDynArray& ANumeros) const;

protected:
    // A subject service shown on transcripts, options from the configuration.
    void InitialiserArticleVide(TypeService& AArticle) override;
    // Only services with both grouping ranks set.
    TypeModeIndexation DeclIndexOrdreRegroupement(const TypeService& AArticle) override {
        return AArticle.OrdreRegroupement != 0 && AArticle.OrdreDansRegroupement != 0 ? modeNonUnique : modeNonIndexe;
    }

private:
    uint32_t NumeroDIdentNonNul(uint32_t AIdent) const { return AIdent == 0 ? 0 : NumeroDIdent(AIdent); }
    // Services whose parent is ANumero, of one kind.
    TCardinalDynArray FilsDuGenre(uint32_t ANumero, TypeGenreService AGenre) const;
    void ProfesseursEnCoEnseignement(uint32_t ANumero, bool AAvecProfDuService, TypeEnsembleCardinal& AProfs) const;
    void ProfesseursDuService(uint32_t ANumero, TypeEnsembleCardinal& AProfs) const;
    TypeEnsembleCardinal ServicesDuProfesseur(uint32_t ANumeroProfesseur) const;
    TypeEnsembleCardinal MetaMatieresDuProfesseur(uint32_t ANumeroProfesseur) const;
};

} // namespace vsm
