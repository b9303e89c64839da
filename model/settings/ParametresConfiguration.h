#pragma once
// The switches that shape a whole base: which modules are managed, how a new
// teaching service is laid out, the comment and HTML root file of the base,
// how the grades file is written, the automatic closing of past weeks, the
// automatic disconnection, the minimum password length and the largest
// document an establishment may attach.

#include "core/calendar/Domaine.h"
#include "model/settings/ParametresBaseAmb.h"
#include "model/settings/Type_GenreRepasEleveParam.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>

namespace vsm {

class TParametresAnnee;

// The default layout of a new teaching service.
struct TypeParametresServiceParDefaut {
    bool AvecSousServices = true;                    // "ASS"
    bool AvecMoyennesSousServices = true;            // "AMSS"
    bool AvecMoyenneMatiere = true;                  // "AMM"
    bool AppreciationParSousService = false;         // "APSS"
    bool ProfResponsable = true;                     // "PR"
    bool AfficherProfServiceSansSousServices = true; // "APSSS"
    bool AfficherProfServiceMonoEnseignant = true;   // "APSME"
    bool ToutProfSurLigneResponsable = false;        // "TPLR"
    bool ProfSousMatiere = true;                     // "PSM"
    bool MatiereSousService = true;                  // "MSS"
    bool MatiereProfSurMemeLigne = false;            // "MPSML"
    bool operator==(const TypeParametresServiceParDefaut&) const = default;
};

// The flag of each meal, midday first.
using TypeActivationGestionRepas = std::array<bool, cNbGenresRepasEleve>;

// The automatic disconnection; its address is the argument of "DECONNEXION".
struct TypeDeconnexionAutomatique {
    bool Activation = false;
    uint32_t Delai = 3600;
    bool operator==(const TypeDeconnexionAutomatique&) const = default;
};

class TParametresConfiguration : public TParametresBaseAmb {
public:
    enum : uint32_t {
        cIndexGestionParEleves = 0,
        cIndexAfficherSequences = 4,
        cIndexDisciplineProfesseurAffichee = 5,
        cIndexCommentaireBase = 6,
        cIndexFichierRacineHTML = 7,
        cIndexVerrouillageSemaines = 8,
        cIndexNomFichierDOS = 9,
        cIndexCompresserFichierDeNotes = 10,
        cIndexGestionFilieres = 11,
        cIndexNumeroCourrier = 12,
        cIndexGestionEntrepriseActive = 13,
        cIndexGestionENTActive = 14,
        cIndexGestionAppelsNonFaits = 15,
        cIndexActivationGestionRepas = 16,
        cIndexParametresServiceParDefaut = 17,
        cIndexDeconnexionAutomatique = 18,
        cIndexTailleMaxDocJointEtablissement = 19,
        cIndexVerrouillerCDTVises = 20,
        cIndexSemainesCalendaires = 21,
        cIndexGestionB2I = 22,
        cIndexGestionECTS = 23,
        cIndexMiseAJourBrevet = 24,
        cIndexTailleMinMotDePasse = 25,
        cIndexGestionIManuelNathan = 26,
        cIndexGestionGAEVDansKorvane = 27,
    };

    // AAnnee: the base's year settings, not owned; they must outlive this
    // object. The object starts with the defaults of a new base.
    explicit TParametresConfiguration(TParametresAnnee* AAnnee);
    ~TParametresConfiguration() override;

    void Initialiser() override;
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    // The text a new base carries as its comment.
    static QString CommentaireBaseParDefaut();

    // --- Values
    TParametresAnnee* Annee() const { return FAnnee; }
    bool GestionParEleves() const { return FGestionParEleves; }
    bool AfficherSequences() const { return FAfficherSequences; }
    bool DisciplineProfesseurAffichee() const { return FDisciplineProfesseurAffichee; }
    const QString& CommentaireBase() const { return FCommentaireBase; }
    const QString& FichierRacineHTML() const { return FFichierRacineHTML; }
    const TypeDomaine& DomaineVerrouillageSemaines() const { return FDomaineVerrouillageSemaines; }
    bool ClotureAutomatiqueSemaines() const { return FClotureAutomatiqueSemaines; }
    bool NomFichierDOS() const { return FNomFichierDOS; }
    bool CompresserFichierDeNotes() const { return FCompresserFichierDeNotes; }
    bool GestionFilieres() const { return FGestionFilieres; }
    int32_t TailleMaxDocJointEtablissement() const { return FTailleMaxDocJointEtablissement; }
    uint32_t NumeroCourrier() const { return FNumeroCourrier; }
    bool GestionEntrepriseActive() const { return FGestionEntrepriseActive; }
    bool GestionENTActive() const { return FGestionENTActive; }
    bool GestionAppelsNonFaits() const { return FGestionAppelsNonFaits; }
    const TypeActivationGestionRepas& ActivationGestionRepas() const { return FActivationGestionRepas; }
    // False for a meal out of range.
    bool GetActivationGestionRepas(TypeGenreRepasEleveParam AGenreRepas) const;
    const TypeParametresServiceParDefaut& ParametresServiceParDefaut() const { return FParametresServiceParDefaut; }
    const TypeDeconnexionAutomatique& DeconnexionAutomatique() const { return FDeconnexionAutomatique; }
    bool ActivationDeconnexionAutomatique() const { return FDeconnexionAutomatique.Activation; }
    uint32_t DelaiDeconnexionAutomatique() const { return FDeconnexionAutomatique.Delai; }
    bool VerrouillerCDTVises() const { return FVerrouillerCDTVises; }
    bool SemainesCalendaires() const { return FSemainesCalendaires; }
    bool GestionB2I() const { return FGestionB2I; }
    bool GestionECTS() const { return FGestionECTS; }
    bool MiseAJourBrevet() const { return FMiseAJourBrevet; }
    int32_t TailleMinMotDePasse() const { return FTailleMinMotDePasse; }
    bool GestionIManuelNathan() const { return FGestionIManuelNathan; }
    bool GestionGAEVDansKorvane() const { return FGestionGAEVDansKorvane; }

    // --- Setters; those marked publish the name given after a change.
    void SetGestionParEleves(bool AValeur);
    void SetAfficherSequences(bool AValeur);
    void SetDisciplineProfesseurAffichee(bool AValeur);
    void SetCommentaireBase(const QString& AValeur);
    void SetFichierRacineHTML(const QString& AValeur);
    // Records "DomaineVerrou" and "ClotureAuto" when they changed; the
    // domains are compared on weeks 1 to 52.
    void SetVerrouillageSemaines(const TypeDomaine& ADomaine, bool AClotureAutomatique);
    void SetNomFichierDOS(bool AValeur);
    void SetCompresserFichierDeNotes(bool AValeur);
    void SetGestionFilieres(bool AValeur);                   // "FILIERE"
    void SetTailleMaxDocJointEtablissement(int32_t AValeur); // "TAILLEMAXDOCJOINTETABLISSEMENT"
    void SetNumeroCourrier(uint32_t AValeur);
    void SetGestionEntrepriseActive(bool AValeur);
    void SetGestionENTActive(bool AValeur);
    void SetGestionAppelsNonFaits(bool AValeur);
    // Records "ADPM" and "ADPS" when they changed.
    void SetActivationGestionRepas(const TypeActivationGestionRepas& AValeurs);
    // The current flags with that one meal's replaced.
    void SetActivationGestionRepas(TypeGenreRepasEleveParam AGenreRepas, bool AActive);
    void SetParametresServiceParDefaut(const TypeParametresServiceParDefaut& AValeurs);
    // Records "DECO" and "DELAI" when they changed; "DECONNEXION".
    void SetDeconnexionAutomatique(const TypeDeconnexionAutomatique& AValeurs);
    void SetVerrouillerCDTVises(bool AValeur);
    void SetSemainesCalendaires(bool AValeur); // "SEMAINESCALENDAIRES"
    void SetGestionB2I(bool AValeur);
    void SetGestionECTS(bool AValeur);
    void SetMiseAJourBrevet(bool AValeur);
    void SetTailleMinMotDePasse(int32_t AValeur); // "MDP"
    void SetGestionIManuelNathan(bool AValeur);
    void SetGestionGAEVDansKorvane(bool AValeur);

    // With automatic closing on, adds the weeks already past (SemainesAClore
    // over the year settings) to the locked weeks.
    void MAJSemainesClotureesSiClotureAutomatique();
    // Weeks 1 to (today's week counted from ADebutCalendrier) - 1; today is
    // lowered to ADerniereDate when after it; empty before APremiereDate or
    // in week 1.
    static TypeDomaine SemainesAClore(TDateTime ADerniereDate, TDateTime APremiereDate, TDateTime ADebutCalendrier);

private:
    // Returns whether the value changed.
    bool SetBooleen(bool& AChamp, bool AValeur, uint32_t AIndex);
    bool SetChaine(QString& AChamp, const QString& AValeur, uint32_t AIndex);
    bool SetInteger(int32_t& AChamp, int32_t AValeur, uint32_t AIndex);

    TParametresAnnee* FAnnee;
    bool FGestionParEleves = true;
    bool FAfficherSequences = false;
    bool FDisciplineProfesseurAffichee = false;
    QString FCommentaireBase;
    QString FFichierRacineHTML;
    TypeDomaine FDomaineVerrouillageSemaines;
    bool FClotureAutomatiqueSemaines = false;
    bool FNomFichierDOS = false;
    bool FCompresserFichierDeNotes = true;
    bool FGestionFilieres = true;
    int32_t FTailleMaxDocJointEtablissement = 10240;
    uint32_t FNumeroCourrier = 0;
    bool FGestionEntrepriseActive = true;
    bool FGestionENTActive = false;
    bool FGestionAppelsNonFaits = true;
    TypeActivationGestionRepas FActivationGestionRepas{true, false};
    TypeParametresServiceParDefaut FParametresServiceParDefaut;
    TypeDeconnexionAutomatique FDeconnexionAutomatique;
    bool FVerrouillerCDTVises = false;
    bool FSemainesCalendaires = false;
    bool FGestionB2I = false;
    bool FGestionECTS = false;
    bool FMiseAJourBrevet = false;
    int32_t FTailleMinMotDePasse = 8;
    bool FGestionIManuelNathan = false;
    bool FGestionGAEVDansKorvane = false;
};

} // namespace vsm
