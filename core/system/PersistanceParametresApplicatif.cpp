#include "core/system/PersistanceParametresApplicatif.h"

#include "core/objects/DictionnaireExtensions.h"
#include "core/system/FichierSur.h"
#include "core/system/Fichiers.h"
#include "core/system/XMLFormateur.h"
#include "platform/rtl/Conversions.h"
#include "platform/win/DossiersSpeciaux.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <exception>

namespace vsm {

namespace {

const QString Racine_ROOT = QStringLiteral("ROOT");
const QString Attribut_VERSION = QStringLiteral("VERSION");

// The child element of that name (the name is matched here, never put in an expression).
xml::TNoeud Section(const xml::TNoeud& ARacine, const QString& ATag) {
    for (xml::TNoeud n = ARacine.PremierEnfant(); n; n = n.Suivant())
        if (n.Type() == xml::TypeNoeud::Element && n.Nom() == ATag)
            return n;
    return xml::TNoeud();
}

int VersionSection(const xml::TNoeud& ASection) { return StrToIntDef(ASection.Attribut(Attribut_VERSION), 1); }

} // namespace

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(const QString& ANomFichier,
                                                                   IRecuperateurConfiguration* ARecuperateur,
                                                                   IInformationApplicationConfiguration* AInformation)
    : FRecuperateur(ARecuperateur), FNomFichier(ANomFichier.isEmpty() ? NomFichierParDefaut() : ANomFichier),
      FInformation(AInformation) {
    Charger();
}

QString TPersistanceParametresApplicatif::NomFichierParDefaut() {
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    QString nom = QFileInfo(executable).completeBaseName();
    if (nom.isEmpty())
        nom = QStringLiteral("Vesmarin");
    return win::DossierConfiguration() + QStringLiteral("/Orvandel/") + nom + QStringLiteral(".xcfg");
}

IInformationApplicationConfiguration* TPersistanceParametresApplicatif::Information() {
    if (!FInformation)
        FInformation = Extension<IInformationApplicationConfiguration>();
    return FInformation.get();
}

void TPersistanceParametresApplicatif::Charger() {
    FDocument = xml::TDocument();
    FFichierMisDeCote.clear();
    if (!TFile::Exists(FNomFichier)) {
        NouveauDocument();
        return;
    }
    try {
        if (!FDocument.ChargerFichier(FNomFichier))
            throw EExceptionParametresApplicatif(QStringLiteral("Erreur Lecture Fichier XML"));
        if (FDocument.ElementRacine().Nom() != Racine_ROOT)
            throw EExceptionParametresApplicatif(QStringLiteral("root invalide"));
    } catch (const std::exception&) {
        MettreDeCote();
        NouveauDocument();
    }
}

// The unreadable file is kept under another name, never deleted: the user's
// settings may still be recovered from it by hand.
void TPersistanceParametresApplicatif::MettreDeCote() {
    for (int i = 1; i <= 100; ++i) {
        const QString nom = FNomFichier + QStringLiteral(".illisible") + (i > 1 ? QString::number(i) : QString());
        if (QFileInfo::exists(nom))
            continue;
        if (QFile::rename(FNomFichier, nom))
            FFichierMisDeCote = nom;
        return;
    }
}

void TPersistanceParametresApplicatif::NouveauDocument() {
    FDocument = xml::TDocument();
    FDocument.Noeud().AjouterEnfant(
        FDocument.CreerInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    FDocument.SetElementRacine(FDocument.CreerElement(Racine_ROOT));
    if (FRecuperateur) {
        xml::TDocument recupere;
        if (FRecuperateur->Recuperer(recupere)) {
            FDocumentRecupere = recupere;
            FAvecDocumentRecupere = true;
        }
    }
}

bool TPersistanceParametresApplicatif::Enregistrer() {
    try {
        xml::TNoeud racine = FDocument.ElementRacine();
        if (IInformationApplicationConfiguration* information = Information())
            racine.SetAttribut(Attribut_VERSION, information->VersionApplication().EnChaine(QStringLiteral(".")));
        TDirectory::CreateDirectory(QFileInfo(FNomFichier).absolutePath());
        if (!TFichierSur::Ecrire(FNomFichier, FDocument.EnOctets()))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    if (FRecuperateur) {
        try {
            FRecuperateur->Sauvegarder(FDocument);
        } catch (const std::exception&) {
            // The copy is a convenience: the settings themselves are saved.
        }
    }
    return true;
}

xml::TNoeud TPersistanceParametresApplicatif::Racine() { return FDocument.ElementRacine(); }

bool TPersistanceParametresApplicatif::LireSection(const QString& ATag, xml::TNoeud& ANoeud, int& AVersion,
                                                   bool& ARecuperee) {
    ANoeud = Section(FDocument.ElementRacine(), ATag);
    if (ANoeud) {
        AVersion = VersionSection(ANoeud);
        ARecuperee = false;
        return true;
    }
    if (FAvecDocumentRecupere) {
        ANoeud = Section(FDocumentRecupere.ElementRacine(), ATag);
        if (ANoeud) {
            AVersion = VersionSection(ANoeud);
            ARecuperee = true;
            return true;
        }
    }
    return false;
}

void TPersistanceParametresApplicatif::EcrireSection(const QString& ATag, int AVersion, xml::TNoeud& ANoeud,
                                                     bool AVider) {
    const xml::TNoeud racine = FDocument.ElementRacine();
    if (!racine)
        throw EExceptionParametresApplicatif(QStringLiteral("root invalide"));
    xml::TNoeud section = Section(racine, ATag);
    if (section && AVider) {
        TXMLFormateur::SupprimerElement(section);
        section = xml::TNoeud();
    }
    if (!section)
        TXMLFormateur::AjouterElement(racine, ATag, section, -1);
    if (AVersion != 0)
        section.SetAttribut(Attribut_VERSION, QString::number(AVersion));
    ANoeud = section;
}

IPtr<IPersistanceParametresApplicatif> PersistanceParametresApplicatif() {
    return Extension<IPersistanceParametresApplicatif>();
}

} // namespace vsm
