#pragma once
// The event journals: an HTML journal that the user opens in a browser to
// filter and sort the events, and the system's event log. Each journal holds
// categories; an event is written only when its category's activation level
// reaches the event's level. Writing to a journal never raises.

#include "core/journal/ChainesRessources.h"
#include "core/journal/EventLogger.h"
#include "core/objects/ObjetInterfacable.h"

#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <memory>

namespace vsm {

class TFlux;
class TFormateurTexte;

enum TypeGenreJournalEvenement : uint8_t { GJE_HTML = 0, GJE_Windows = 1 };

// The priority texts callers pass with an event.
inline constexpr TChaineRessource RS_PrioriteInfo{"RS_PrioriteInfo", u"Informations"};
inline constexpr TChaineRessource RS_PrioriteWarning{"RS_PrioriteWarning", u"Avertissement"};
inline constexpr TChaineRessource RS_PrioriteErreur{"RS_PrioriteErreur", u"Anomalie"};
inline constexpr TChaineRessource RS_PrioriteSuccesSecurite{"RS_PrioriteSuccesSecurite", u"SuccesSecurite"};
inline constexpr TChaineRessource RS_PrioriteEchecSecurite{"RS_PrioriteEchecSecurite", u"EchecSecurite"};

class TCategorie {
public:
    TCategorie(const QString& AIdent, const QString& ANom, const QString& ADescription, int32_t AIDMessages,
               bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation);

    const QString& Ident() const { return FIdent; }
    const QString& Nom() const { return FNom; }
    const QString& Description() const { return FDescription; }
    bool Obligatoire() const { return FObligatoire; }
    int32_t IDMessages() const { return FIDMessages; }
    uint32_t NiveauActivation() const { return FNiveauActivation; }
    void SetNiveauActivation(uint32_t AValeur) { FNiveauActivation = AValeur; }
    uint32_t NiveauActivationMax() const { return FNiveauActivationMax; }

private:
    QString FIdent;
    QString FNom;
    QString FDescription;
    bool FObligatoire;
    int32_t FIDMessages;
    uint32_t FNiveauActivation;
    uint32_t FNiveauActivationMax;
};

struct IJournalEvenements : IInterface {
    static constexpr TGUID IID = "{60177185-DA72-4643-ADF4-E1AC9536F7DF}"_guid;
    virtual void AjouterEvenement(const QString& ACategorie, const QString& APriorite, const QString& AInfos,
                                  const QString& ADetail, uint32_t ANiveau) = 0;
    // Replaces a category of the same identifier.
    virtual void DeclarerCategorie(const QString& AIdent, const QString& ANom, const QString& ADescription,
                                   int32_t AIDMessages, bool AObligatoire, uint32_t ANiveauActivationMax,
                                   uint32_t ANiveauActivation) = 0;
    virtual void Afficher() = 0;
    // Sets the level (no bound applied); the category, or null when there is none.
    virtual TCategorie* DefinirNiveauCategorie(const QString& AIdent, uint32_t ANiveau) = 0;
};

struct IJournalEvenementsFichier : IJournalEvenements {
    static constexpr TGUID IID = "{8E03A547-1294-41C1-9D4C-DF6A477F33B8}"_guid;
    virtual QString NomFichier() = 0;
    // The file's stream, opened when needed; null when it cannot be opened.
    virtual TFlux* Flux() = 0;
    virtual int32_t NombreMaxSauvegardes() = 0;
    virtual void SetNombreMaxSauvegardes(int32_t AValeur) = 0;
};

struct IJournauxEvenements : IInterface {
    static constexpr TGUID IID = "{EA280806-6746-4898-B753-100CD153C514}"_guid;
    // The HTML journal in its default folder, and the system journal.
    virtual void CreerJournaux() = 0;
    // To each existing journal whose kind is active.
    virtual void AjouterEvenement(const QString& ACategorie, const QString& APriorite, const QString& AInfos,
                                  const QString& ADetail, uint32_t ANiveau) = 0;
    // To each existing journal, active or not.
    virtual void DeclarerCategorie(const QString& AIdent, const QString& ANom, const QString& ADescription,
                                   int32_t AIDMessages, bool AObligatoire, uint32_t ANiveauActivationMax,
                                   uint32_t ANiveauActivation) = 0;
    virtual void DefinirNiveauCategorie(const QString& AIdent, uint32_t ANiveau) = 0;
    virtual void ActiverJournal(TypeGenreJournalEvenement AGenre, bool AActif) = 0;
    virtual IPtr<IJournalEvenements> Journal(TypeGenreJournalEvenement AGenre) = 0;
    // Empty and null for a journal that is not a file.
    virtual QString NomFichier(TypeGenreJournalEvenement AGenre) = 0;
    virtual TFlux* Flux(TypeGenreJournalEvenement AGenre) = 0;
    virtual void Afficher(TypeGenreJournalEvenement AGenre) = 0;
};

class TCustomJournalEvenements : public TObjetInterfacable, public IJournalEvenements {
    VSM_INTERFACES(TObjetInterfacable, IJournalEvenements)
public:
    // Declares the category "Interne" (message 1, mandatory, levels 1).
    TCustomJournalEvenements();
    ~TCustomJournalEvenements() override;

    void DeclarerCategorie(const QString& AIdent, const QString& ANom, const QString& ADescription, int32_t AIDMessages,
                           bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) override;
    TCategorie* DefinirNiveauCategorie(const QString& AIdent, uint32_t ANiveau) override;

    TCategorie* Categorie(const QString& AIdent) const;
    // The category exists and its level is at least ANiveau.
    bool CategorieActive(const QString& AIdent, uint32_t ANiveau) const;

protected:
    std::map<QString, std::unique_ptr<TCategorie>> FCategories;
};

class TJournalEvenementsHTML : public TCustomJournalEvenements, public IJournalEvenementsFichier {
    VSM_INTERFACES(TCustomJournalEvenements, IJournalEvenementsFichier)
public:
    // ADossier empty: the default folder (DossierJournalParDefaut).
    explicit TJournalEvenementsHTML(const QString& ADossier = QString());
    ~TJournalEvenementsHTML() override;

    void AjouterEvenement(const QString& ACategorie, const QString& APriorite, const QString& AInfos,
                          const QString& ADetail, uint32_t ANiveau) override;
    // Copies the journal as "Journal.html" in the temporary folder and opens it.
    void Afficher() override;
    void DeclarerCategorie(const QString& AIdent, const QString& ANom, const QString& ADescription, int32_t AIDMessages,
                           bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) override {
        TCustomJournalEvenements::DeclarerCategorie(AIdent, ANom, ADescription, AIDMessages, AObligatoire,
                                                    ANiveauActivationMax, ANiveauActivation);
    }
    TCategorie* DefinirNiveauCategorie(const QString& AIdent, uint32_t ANiveau) override {
        return TCustomJournalEvenements::DefinirNiveauCategorie(AIdent, ANiveau);
    }

    QString NomFichier() override;
    TFlux* Flux() override;
    int32_t NombreMaxSauvegardes() override { return FNombreMaxSauvegardes; }
    void SetNombreMaxSauvegardes(int32_t AValeur) override { FNombreMaxSauvegardes = AValeur; }

    const QString& Dossier() const { return FDossier; }
    int32_t TailleMax() const { return FTailleMax; }
    // The temporary folder where Afficher puts its copy (with a trailing separator).
    void SetDossierTemporaire(const QString& ADossier) { FDossierTemporaire = ADossier; }

    // A value written inside a JavaScript string of the page: every character
    // that could end the string, the script element or the page is escaped.
    static QString Echapper(const QString& ATexte);
    // The viewer page that starts every journal file.
    static QString EntetePage();

private:
    void Ouvrir();
    void Fermer();
    void EcrireEntete();
    // Writes one line at the end of the file; swallows every failure.
    void EcrireTexte(const QString& ATexte);
    QString LigneEvenement(const QString& AProcessID, const QString& ANomCategorie, const QString& APriorite,
                           const QString& AInfos, const QString& ADetail, const QString& ADate,
                           const QString& AHeure) const;
    void Archiver(const QString& AProcessID, const QString& ADate, const QString& AHeure);
    void SupprimerSauvegardesEnTrop();

    QString FDossier;
    QString FNomJournal;
    QString FExtension;
    QString FPrefixeSauvegarde;
    QString FDossierTemporaire;
    int32_t FTailleMax;
    int32_t FNombreMaxSauvegardes;
    IPtr<TFormateurTexte> FFormateur;
};

class TJournalEvenementsWindows : public TCustomJournalEvenements {
public:
    // The source is the program's file name with its extension replaced by a blank.
    TJournalEvenementsWindows();
    ~TJournalEvenementsWindows() override;

    void AjouterEvenement(const QString& ACategorie, const QString& APriorite, const QString& AInfos,
                          const QString& ADetail, uint32_t ANiveau) override;
    void Afficher() override;

    TEventLogger& Logger() { return *FLogger; }
    // "name.ext" -> "name ", "name" -> "name ".
    static QString NomSource(const QString& ANomProgramme);

private:
    std::unique_ptr<TEventLogger> FLogger;
};

class TJournaux : public TObjetInterfacable, public IJournauxEvenements {
    VSM_INTERFACES(TObjetInterfacable, IJournauxEvenements)
public:
    TJournaux();
    ~TJournaux() override;

    void CreerJournaux() override;
    void AjouterEvenement(const QString& ACategorie, const QString& APriorite, const QString& AInfos,
                          const QString& ADetail, uint32_t ANiveau) override;
    void DeclarerCategorie(const QString& AIdent, const QString& ANom, const QString& ADescription, int32_t AIDMessages,
                           bool AObligatoire, uint32_t ANiveauActivationMax, uint32_t ANiveauActivation) override;
    void DefinirNiveauCategorie(const QString& AIdent, uint32_t ANiveau) override;
    // A kind other than the two known ones is ignored.
    void ActiverJournal(TypeGenreJournalEvenement AGenre, bool AActif) override;
    IPtr<IJournalEvenements> Journal(TypeGenreJournalEvenement AGenre) override;
    QString NomFichier(TypeGenreJournalEvenement AGenre) override;
    TFlux* Flux(TypeGenreJournalEvenement AGenre) override;
    void Afficher(TypeGenreJournalEvenement AGenre) override;

private:
    IPtr<IJournalEvenements> FJournaux[2];
    bool FActifs[2] = {true, true};
};

// The registered journals, or null.
IPtr<IJournauxEvenements> JournauxEvenements();

// The user's folder of the application (the journals live in its
// "JournalEvenements"). The application installs its information service's
// folder; until then it is "$XDG_DATA_HOME/Orvandel".
using TypeDossierApplication = QString (*)();
TypeDossierApplication PoserDossierApplicationUtilisateur(TypeDossierApplication ADossier);
QString DossierJournalParDefaut();

// Opens a document with the desktop's viewer; answers whether it started.
// By default "xdg-open" with the path as its one argument.
using TypeOuvrirDocument = bool (*)(const QString& AChemin);
TypeOuvrirDocument PoserOuvreurDocument(TypeOuvrirDocument AOuvreur);
bool OuvrirDocument(const QString& AChemin);

} // namespace vsm
