#pragma once
// The per-version copies of the application settings file (".mxcfg"): each
// save of the settings also keeps a copy named after the program's version,
// and a new version that starts without usable settings is offered those of
// the most recent earlier version.
//
// A copy is named "%d-%2d.mxcfg" from the first two numbers of the version (a
// one-digit second number is preceded by a blank: "23- 0.mxcfg"). The copies
// lie in the application's folder of the machine-wide data, two levels down.

#include "core/objects/ObjetInterfacable.h"
#include "core/options/Version.h"
#include "platform/rtl/Exceptions.h"
#include "platform/xml/DocumentXml.h"

#include <QtCore/QString>

namespace vsm {

// What the settings files ask of the application information service. The
// application information object implements it beside its own interface and
// is registered under this GUID too.
struct IInformationApplicationConfiguration : IInterface {
    static constexpr TGUID IID = "{4E8B2C71-3A5D-4F06-9B1E-7C2D8A6F5E93}"_guid;
    // The program's version.
    virtual TypeVersion VersionApplication() = 0;
    // The application's folder at ALocalisation (0 machine-wide data, 1 the
    // user's data, 2 temporary) with ANiveaux sub-levels, created when asked;
    // "" when it cannot be had.
    virtual QString DossierApplication(int ALocalisation, int ANiveaux, bool ACreer) = 0;
};

// A copy that cannot be written.
VSM_EXCEPTION(EExceptionParametresApplicatifCopie, Exception)

struct IRecuperateurConfiguration : IInterface {
    static constexpr TGUID IID = "{B1F3D7A2-6C48-4E95-8A0D-3F27C9E61B54}"_guid;
    // Keeps ADocument as the copy of this version.
    virtual void Sauvegarder(const xml::TDocument& ADocument) = 0;
    // The copy of the most recent earlier version; false (and no document) when none can be read.
    virtual bool Recuperer(xml::TDocument& ADocument) = 0;
};

class TRecuperateurConfiguration : public TObjetInterfacable, public IRecuperateurConfiguration {
    VSM_INTERFACES(TObjetInterfacable, IRecuperateurConfiguration)
public:
    // AInformation may be null: then only a version "0" is known, below every copy.
    explicit TRecuperateurConfiguration(IInformationApplicationConfiguration* AInformation);

    // The folder of the copies (the data folder of the program when the
    // application's one cannot be had).
    virtual QString Dossier();
    // Dossier joined with the name of the current version's copy.
    virtual QString NomFichier();
    // The copy of the greatest version below the current one (two numbers compared).
    virtual bool ChercherFichierPrecedent(QString& ANomFichier);
    // Creates the folder, then writes the document there (crash-safe). Raises
    // EExceptionParametresApplicatifCopie when it cannot be written.
    void Sauvegarder(const xml::TDocument& ADocument) override;
    bool Recuperer(xml::TDocument& ADocument) override;

    // The name of the copy of a version: "23- 0.mxcfg".
    static QString NomCopie(const TypeVersion& AVersion);

private:
    TypeVersion VersionCourante();

    IPtr<IInformationApplicationConfiguration> FInformation;
};

} // namespace vsm
