#pragma once
// The folders of the external files of a base (attached documents, letter
// templates, sent letters, photos, import reports ...). Each kind of external
// file has a root folder and a sub-folder; the kinds that belong to one base
// end their sub-folder with the base identifier, so that several bases share
// one root. The roots default to the program's data folder; a registered
// folder configuration (IConfigurationRepertoiresFichiersExternes) may move
// the kinds that have a configuration key.

#include "core/objects/ObjetInterfacable.h"
#include "store/net/FichiersExternes.h"

#include <QtCore/QString>

namespace vsm {

class TBaseXi;
class TBaseXiAmb;

// The kinds of external file that have folders.
enum : uint32_t {
    GFE_DocumentJoint = 1,
    GFE_LettresTypes = 2,
    GFE_CourriersArchives = 3,
    GFE_InternetCategorie = 6,
    GFE_DocJointEtablissement = 7,
    GFE_RapportsImport = 8,
    GFE_Photos = 10,
    GFE_Originaux = 11,
    GFE_Questionnaires = 12,
};

// Maps a configuration key ("DOCUMENTJOINT", "PHOTO" ...) to a root folder.
// Whoever keeps such folders registers it in the extension registry.
struct IConfigurationRepertoiresFichiersExternes : IInterface {
    static constexpr TGUID IID = "{5D1C8E47-2A96-4B3F-8E70-C4B19F6D2A53}"_guid;
    // Empty when the key has no folder of its own.
    virtual QString RepertoireDeCle(const QString& ACle) = 0;
};

// The program's folder for its external files, with its trailing separator.
// The program's own folder is not writable here: the data folder stands in
// for it.
QString RepertoireProgrammeFichiersExternes();
// Tests: another folder (empty: back to the data folder).
void PoserRepertoireProgrammeFichiersExternes(const QString& ARepertoire);

class TConfigurationFichierExterne : public TObjetInterfacable, public IConfigurationFichierExterne {
    VSM_INTERFACES(TObjetInterfacable, IConfigurationFichierExterne)
public:
    // ABase is not owned.
    explicit TConfigurationFichierExterne(TBaseXi* ABase) : FBase(ABase) {}

    // The root folder of a kind: empty for a kind without folder.
    static QString RepertoireRacine(uint32_t AGenre);
    // The sub-folder of a kind for a base identifier (the bare name for 0);
    // empty for a kind without folder.
    static QString SousRepertoire(uint32_t AGenre, uint32_t AIdentifiant);
    // The kinds that have folders, in increasing order.
    static const std::vector<uint32_t>& GenresAvecRepertoire();

    // Fills the table of kinds for the base.
    virtual void ConstruireGenres();
    // Called for each kind's information before it is stored.
    virtual void AvantAjoutGenre(TInfosGenreFichierExterne& AInfos);
    virtual QString RepertoireProgramme();
    virtual void LireRepertoireProgramme();

    // IConfigurationFichierExterne
    const TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) override;
    const TTableGenresFichierExterne& Genres() override { return FGenres; }
    // Rebuilds the table (the base's identifier may have been read since).
    void Initialiser(const QString& ACheminBase) override;
    QString RepertoireTravail() override { return RepertoireProgramme(); }

    TBaseXi* Base() const { return FBase; }

protected:
    // The base identifier the sub-folders end with; 0 here.
    virtual uint32_t IdentifiantBase();
    // Stores AInfos under its kind, replacing an entry of the same kind.
    void AjouterGenre(std::shared_ptr<TInfosGenreFichierExterne> AInfos);

private:
    TBaseXi* FBase;
    TTableGenresFichierExterne FGenres;
};

// The school base's form: the identifier comes from the base's properties.
class TConfigurationFichierExterneAMB : public TConfigurationFichierExterne {
public:
    explicit TConfigurationFichierExterneAMB(TBaseXiAmb* ABase);

    void ConstruireGenres() override;
    QString RepertoireProgramme() override { return FRepertoireProgramme; }
    void LireRepertoireProgramme() override;

protected:
    uint32_t IdentifiantBase() override;

private:
    QString FRepertoireProgramme;
};

// Gives the external-files table of a school base its configuration.
class TInstanciateurConfigurationFichierExterneAMB : public TInstanciateurConfigurationFichierExterne {
public:
    // ABase is not owned.
    explicit TInstanciateurConfigurationFichierExterneAMB(TBaseXiAmb* ABase) : FBase(ABase) {}
    // A new configuration with its table of kinds built.
    IPtr<IInterface> Instancier() override;

private:
    TBaseXiAmb* FBase;
};

} // namespace vsm
