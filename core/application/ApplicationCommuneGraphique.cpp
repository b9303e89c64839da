#include "core/application/ApplicationCommuneGraphique.h"

#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/PileGestionMessageSimple.h"
#include "core/system/Fichiers.h"
#include "core/translation/PointDArret.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/DossiersSpeciaux.h"

#include <cstdio>

namespace vsm {

namespace {

// Until the user interface gives its skinned box: the message goes to the
// error output; questions are answered "no", every other box "OK".
IPtr<IGestionMessageSimple> GestionMessageParDefaut() {
    return IPtr<IGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
        [](const QString& AMessage, const QString& ATitre, uint8_t AGenre) -> int32_t {
            std::fprintf(stderr, "%s%s%s\n", qUtf8Printable(ATitre), ATitre.isEmpty() ? "" : " : ",
                         qUtf8Printable(AMessage));
            return AGenre == 1 ? I_MessageSimple::cNon : 1;
        },
        true));
}

} // namespace

void TApplicationCommuneGraphique::Initialiser() {
    const auto& creer = CrochetsApplication().CreerGestionMessageSimple;
    IPtr<IGestionMessageSimple> bas = creer ? creer() : nullptr;
    if (!bas)
        bas = GestionMessageParDefaut();
    IPtr<IPileGestionMessageSimple> pile(Creer<TPileGestionMessageSimple>(bas.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID, pile.get());
    FDialogueAssertionPrecedent = PoserDialogueAssertion(&DemanderPointDArret);
    TApplicationCommuneOrvandel::Initialiser();
}

QString TApplicationCommuneGraphique::DossierDonneesMachine() {
    const auto& dossier = CrochetsApplication().DossierMachine;
    QString resultat = dossier ? dossier() : QString();
    if (resultat.isEmpty())
        resultat = win::DossierSpecial(win::CSIDL_COMMON_APPDATA) + QStringLiteral("/Orvandel");
    TDirectory::CreateDirectory(resultat);
    return resultat;
}

bool TApplicationCommuneGraphique::PeutEcrireDans(const QString& ADossier) {
    return TFile::DroitReelDEcrireDansRepertoire(ADossier);
}

void TApplicationCommuneGraphique::Preparer() {
    const QString dossier = DossierDonneesMachine();
    if (!PeutEcrireDans(dossier)) {
        const QString question =
            QString(ChargerChaineRessource(RS_DroitsEcritureDossier)).replace(QStringLiteral("%s"), dossier) +
            QStringLiteral("\r\n") + ChargerChaineRessource(RS_CorrigerDroitsDossier);
        if (I_MessageSimple::PoserQuestion(question, QString()) == I_MessageSimple::cOui &&
            CrochetsApplication().CorrigerDroitsDossier)
            CrochetsApplication().CorrigerDroitsDossier(dossier);
        if (!PeutEcrireDans(dossier))
            throw Exception(ChargerChaineRessource(RS_DroitsInsuffisants));
    }
    TApplicationCommuneOrvandel::Preparer();
}

void TApplicationCommuneGraphique::Finaliser() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    PoserDialogueAssertion(FDialogueAssertionPrecedent);
    TApplicationCommuneOrvandel::Finaliser();
}

void TApplicationCommuneGraphique::AfficherErreur(const QString& ATitre, const QString& AMessage) {
    const auto& patience = CrochetsApplication().AfficherErreurPatience;
    if (patience)
        patience(NomAffiche(), ATitre, AMessage + QStringLiteral("\r\n"));
    else
        MontrerErreur(AMessage, ATitre);
}

} // namespace vsm
