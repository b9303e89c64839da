#include "core/system/RecuperateurConfiguration.h"

#include "core/system/FichierSur.h"
#include "core/system/Fichiers.h"
#include "platform/rtl/Conversions.h"
#include "platform/win/DossiersSpeciaux.h"

#include <QtCore/QFileInfo>

#include <exception>

namespace vsm {

namespace {

// A part of a copy's name as a number: leading blanks allowed, nothing after.
bool PartieNumerique(const QString& APartie, uint8_t& ANumero) {
    int32_t valeur = 0;
    if (!TryStrToInt(APartie, valeur))
        return false;
    ANumero = uint8_t(valeur & 0xFF);
    return true;
}

} // namespace

TRecuperateurConfiguration::TRecuperateurConfiguration(IInformationApplicationConfiguration* AInformation)
    : FInformation(AInformation) {}

TypeVersion TRecuperateurConfiguration::VersionCourante() {
    if (!FInformation)
        return TypeVersion({0}, QString());
    return TypeVersion(FInformation->VersionApplication(), 2);
}

QString TRecuperateurConfiguration::NomCopie(const TypeVersion& AVersion) {
    const TypeVersion v(AVersion, 2);
    return QString::asprintf("%d-%2d%s", int(v.Numeros[0]), int(v.Numeros[1]), ".mxcfg");
}

QString TRecuperateurConfiguration::Dossier() {
    QString dossier = FInformation ? FInformation->DossierApplication(0, 2, false) : QString();
    if (dossier.isEmpty())
        dossier = win::DossierDonnees() + QStringLiteral("/Orvandel");
    return dossier;
}

QString TRecuperateurConfiguration::NomFichier() { return TPath::Make(Dossier(), NomCopie(VersionCourante())); }

bool TRecuperateurConfiguration::ChercherFichierPrecedent(QString& ANomFichier) {
    const TypeVersion courante = VersionCourante();
    TypeVersion meilleure({0}, QString());
    QString choisi;
    const QString dossier = Dossier();
    for (const QString& nom : TDirectory::GetFiles(dossier, QStringLiteral("*.mxcfg"), true)) {
        const QString base = QFileInfo(nom).completeBaseName();
        const qsizetype tiret = base.indexOf(QLatin1Char('-'));
        if (tiret < 0)
            continue;
        uint8_t premier = 0;
        uint8_t second = 0;
        if (!PartieNumerique(base.left(tiret), premier) || !PartieNumerique(base.mid(tiret + 1), second))
            continue;
        const TypeVersion candidate({premier, second}, QString());
        if (candidate > meilleure && candidate < courante) {
            meilleure = candidate;
            choisi = TPath::Make(dossier, nom);
        }
    }
    ANomFichier = choisi;
    return !choisi.isEmpty();
}

void TRecuperateurConfiguration::Sauvegarder(const xml::TDocument& ADocument) {
    const QString nom = NomFichier();
    TDirectory::CreateDirectory(QFileInfo(nom).absolutePath());
    QString erreur;
    if (!TFichierSur::Ecrire(nom, ADocument.EnOctets(), &erreur))
        throw EExceptionParametresApplicatifCopie(erreur);
}

bool TRecuperateurConfiguration::Recuperer(xml::TDocument& ADocument) {
    QString nom;
    if (!ChercherFichierPrecedent(nom))
        return false;
    try {
        xml::TDocument document;
        if (!document.ChargerFichier(nom))
            throw Exception(QStringLiteral("Erreur Lecture Fichier XML"));
        if (document.ElementRacine().Nom() != QLatin1String("ROOT"))
            throw Exception(QStringLiteral("root invalide"));
        ADocument = document;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vsm
