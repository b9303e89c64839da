#pragma once
// The base's own properties: its random identifier, the teacher a grades file
// belongs to, the dates of last modification, of the last SMS update and of
// the declaration to the data-protection authority, and facts about the file
// and the program that wrote it.

#include "core/options/Version.h"
#include "model/settings/ParametresBaseAmbSimples.h"

#include <functional>
#include <vector>

namespace vsm {

struct TypeInfosEtablissementSconet {
    QString FNumeroRNESconet;
    int32_t FAnneeScolaireSconet = 0;
    uint32_t FIdentEtab = 0;
    bool operator==(const TypeInfosEtablissementSconet&) const = default;
};

// Where a base that comes from a client-server installation comes from.
struct TypeInfosOrigineClientServeur {
    bool FOrigineClientServeur = false;
    QString FNumeroClient;
    bool FAvecExportSTS = false;
    std::vector<TypeInfosEtablissementSconet> FInfosEtablissementSconet;
    bool operator==(const TypeInfosOrigineClientServeur&) const = default;
};

class TParametresPropriete : public TParametresBaseAmbSimples {
public:
    enum : uint32_t {
        cIndexIdentificateur = 0,
        cIndexIdentProfesseur = 1,
        cIndexDateDerniereModification = 3,
        cIndexDateDerniereMAJSMS = 4,
        cIndexDateCNIL = 6,
        cIndexDateReceptCNIL = 7,
    };
    // The identifier of a new base is drawn from 0 to cIdentificateurMax.
    static constexpr uint32_t cIdentificateurMax = 65534;
    using TypeGenerateurIdentificateur = std::function<uint32_t()>;

    TParametresPropriete() { Initialiser(); }

    // A random identifier, the running program's version (when the
    // application information service is registered), everything else cleared.
    void Initialiser() override;
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    // Replaces the random source of new identifiers (tests); an empty
    // function restores the system's.
    static void SetGenerateurIdentificateur(TypeGenerateurIdentificateur AGenerateur);

    uint32_t Identificateur() const { return FIdentificateur; }
    uint32_t IdentProfesseur() const { return FIdentProfesseur; }
    TDateTime DateDerniereModification() const { return FDateDerniereModification; }
    TDateTime DateDerniereMAJSMS() const { return FDateDerniereMAJSMS; }
    const QString& NomFichierBase() const { return FNomFichierBase; }
    int32_t TypeLecteur() const { return FTypeLecteur; }
    const QString& SystemeFichiers() const { return FSystemeFichiers; }
    uint32_t DrapeauxSystemeFichiers() const { return FDrapeauxSystemeFichiers; }
    const TypeVersion& VersionProgramme() const { return FVersionProgramme; }
    const TypeInfosOrigineClientServeur& InfosOrigineClientServeur() const { return FInfosOrigineClientServeur; }
    TDateTime DateCNIL() const { return FDateCNIL; }

    // Publishes "PARIDENTIFICATEUR" after a change, recorded or not.
    void SetIdentificateur(uint32_t AValeur);
    void SetIdentProfesseur(uint32_t AValeur);
    void SetDateDerniereMAJSMS(TDateTime AValeur);
    // Before-change copy, nothing recorded.
    void SetDateDerniereModification(TDateTime AValeur);
    void SetNomFichierBase(const QString& AValeur);
    // Both assign the one stored date, without copy or record.
    void SetDateCNIL(TDateTime AValeur) { FDateCNIL = AValeur; }
    void SetDateReceptCNIL(TDateTime AValeur) { FDateCNIL = AValeur; }
    // Plain assignments of the stored form.
    void SetVersionProgramme(const TypeVersion& AValeur) { FVersionProgramme = AValeur; }
    void SetInfosOrigineClientServeur(const TypeInfosOrigineClientServeur& AValeur) {
        FInfosOrigineClientServeur = AValeur;
    }
    void SetTypeLecteur(int32_t AValeur) { FTypeLecteur = AValeur; }
    void SetSystemeFichiers(const QString& AValeur) { FSystemeFichiers = AValeur; }
    void SetDrapeauxSystemeFichiers(uint32_t AValeur) { FDrapeauxSystemeFichiers = AValeur; }

private:
    uint32_t FIdentificateur = 0;
    uint32_t FIdentProfesseur = 0;
    TDateTime FDateDerniereModification = 0;
    TDateTime FDateDerniereMAJSMS = 0;
    QString FNomFichierBase;
    int32_t FTypeLecteur = 0;
    QString FSystemeFichiers;
    uint32_t FDrapeauxSystemeFichiers = 0;
    TypeVersion FVersionProgramme;
    TypeInfosOrigineClientServeur FInfosOrigineClientServeur;
    TDateTime FDateCNIL = 0;
};

} // namespace vsm
