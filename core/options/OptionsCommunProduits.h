#pragma once
// Developer options shared by the products: traces of the automatic tasks,
// test servers, SMS gateway, network notifications, backups.

#include "core/modules/Module.h"
#include "core/options/OptionsDynamiques.h"

#include <QtCore/QString>

#include <cstdint>

namespace vsm {

struct TypeOptionsCommunProduits {
    bool debug = false;
    bool autoriser_mdpZOZ_vide = false;
    struct {
        bool compactagebase = false;
        int32_t niveauarchivagebase = 1;
        int32_t niveausauvegardebase = 1;
    } tracetacheauto;
    bool autoriser_motdepasseadminvide = false;
    struct {
        bool urltestactive = false;
        QString urltest = QStringLiteral("https://test.invalid/demandeexportsts");
    } demandeexportsts;
    struct {
        bool urltestactive = false;
        QString urltest = QStringLiteral("https://test.invalid/demandeexportent");
    } demandeexportent;
    struct {
        bool actif = true;
        bool testserveurmaj = false;
        bool urltestactive = false;
        QString urltest = QStringLiteral("https://test.invalid/majauto");
        uint32_t timersleep = 0;
    } majautoserviceweb;
    struct {
        bool urltestactive = false;
        QString urltest = QStringLiteral("https://test.invalid/infosdyn");
    } infosdynserviceweb;
    struct {
        bool Envoyer = true;
        bool TracerEnvoi = false;
        bool TracerReponse = false;
        bool ModeTest = false;
        QString NomServeurTest = QStringLiteral("sms.test.invalid");
        int32_t PortServeurTest = 80;
        int32_t VersionGestionnaireSMS = 30;
    } SMS;
    bool VerifRegistreMenuOrvandel = true;
    struct {
        int32_t Seuil = 20;
        int32_t NbNotifications = 10;
    } NotifiantReseau;
    struct {
        bool TracesThreadEcoute = false;
        bool ActiverGenerationCertificat = false;
    } serveurhttp;
    struct {
        bool changementinterdit = false;
        bool enminutes = false;
    } sauvegardeserveur;
};

TypeOptionsCommunProduits& OptionsCommunProduits();
const TypeOptionsCommunProduits& OptionsCommunProduitsDefaut();
const TDeclarationOptions& DeclarationOptionsCommunProduits();

extern const TModule ModuleOptionsCommunProduits;

} // namespace vsm
