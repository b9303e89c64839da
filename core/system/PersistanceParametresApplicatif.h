#pragma once
// The application settings file (".xcfg"): one XML document made of sections
// that the owners of the settings read and write themselves.
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <ROOT VERSION="23.1.0.4">
//       <SECTION VERSION="2"> ... owner's content ... </SECTION>
//   </ROOT>
//
// The document is loaded when the object is created and written only by
// Enregistrer (crash-safe: a temporary file in the same folder, flushed, then
// renamed). A file that cannot be read is not lost: it is renamed aside
// (".illisible" added to its name) and a new document is started, with the
// sections of the previous version's copy offered through LireSection.

#include "core/objects/ObjetInterfacable.h"
#include "core/system/RecuperateurConfiguration.h"
#include "platform/rtl/Exceptions.h"
#include "platform/xml/DocumentXml.h"

#include <QtCore/QString>

namespace vsm {

// "Erreur Lecture Fichier XML", "root invalide", or a file that cannot be written.
VSM_EXCEPTION(EExceptionParametresApplicatif, Exception)

struct IPersistanceParametresApplicatif : IInterface {
    static constexpr TGUID IID = "{7D2E5A93-1B6C-4F80-9E47-A35C0D8B2F16}"_guid;
    // Writes the file (and the copy of this version); false when it cannot be written.
    virtual bool Enregistrer() = 0;
    // Reads the file again.
    virtual void Charger() = 0;
    // The element "ROOT", or null when there is no document.
    virtual xml::TNoeud Racine() = 0;
    // The section ATag of the current document (ARecuperee false), else of the
    // previous version's document (ARecuperee true); false (ANoeud null) when
    // neither has it. AVersion: the section's "VERSION", 1 when absent or not a number.
    virtual bool LireSection(const QString& ATag, xml::TNoeud& ANoeud, int& AVersion, bool& ARecuperee) = 0;
    // The section ATag of the current document, emptied first (removed and
    // made again) when AVider; made at the end of the root when missing.
    // AVersion other than 0 becomes its "VERSION".
    virtual void EcrireSection(const QString& ATag, int AVersion, xml::TNoeud& ANoeud, bool AVider) = 0;
};

class TPersistanceParametresApplicatif : public TObjetInterfacable, public IPersistanceParametresApplicatif {
    VSM_INTERFACES(TObjetInterfacable, IPersistanceParametresApplicatif)
public:
    // ANomFichier empty: NomFichierParDefaut(). ARecuperateur may be null.
    // AInformation null: the registered application information, if any.
    TPersistanceParametresApplicatif(const QString& ANomFichier, IRecuperateurConfiguration* ARecuperateur,
                                     IInformationApplicationConfiguration* AInformation = nullptr);

    bool Enregistrer() override;
    void Charger() override;
    xml::TNoeud Racine() override;
    bool LireSection(const QString& ATag, xml::TNoeud& ANoeud, int& AVersion, bool& ARecuperee) override;
    void EcrireSection(const QString& ATag, int AVersion, xml::TNoeud& ANoeud, bool AVider) override;

    const QString& NomFichier() const { return FNomFichier; }
    // The previous version's document (empty when none was offered).
    const xml::TDocument& DocumentRecupere() const { return FDocumentRecupere; }
    bool ADocumentRecupere() const { return FAvecDocumentRecupere; }
    // Where an unreadable file was moved by the last Charger ("" when none was).
    const QString& FichierMisDeCote() const { return FFichierMisDeCote; }

    // The settings folder of the program ($XDG_CONFIG_HOME/Orvandel) and, in
    // it, the program's name with ".xcfg".
    static QString NomFichierParDefaut();

private:
    IInformationApplicationConfiguration* Information();
    void NouveauDocument();
    void MettreDeCote();

    IPtr<IRecuperateurConfiguration> FRecuperateur;
    xml::TDocument FDocument;
    xml::TDocument FDocumentRecupere;
    bool FAvecDocumentRecupere = false;
    QString FNomFichier;
    QString FFichierMisDeCote;
    IPtr<IInformationApplicationConfiguration> FInformation;
};

// The registered settings file, or null.
IPtr<IPersistanceParametresApplicatif> PersistanceParametresApplicatif();

} // namespace vsm
