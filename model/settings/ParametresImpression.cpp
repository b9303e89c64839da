#include "model/settings/ParametresImpression.h"

namespace vsm {

namespace {
using MethodesReleve = TMethodesOptionsImpressionServiceReleve;
using MethodesBulletin = TMethodesOptionsImpressionServiceBulletin;
} // namespace

TParametresImpression::TParametresImpression() { Initialiser(); }

TParametresImpression::~TParametresImpression() = default;

void TParametresImpression::Initialiser() {
    FImprimerMoyenneGenerale = true;
    FImpressionAlarmeSurNombrePages = false;
    FImpressionSeuilAlarmeSurNombrePages = 100;
    ReinitialiserParamImpReleve();
    FOptionsServiceBulletin = cToutesOptionsImpressionServiceBulletin;
    FOptionsSousServiceBulletin = cToutesOptionsImpressionServiceBulletin;
    FImprimerAnnotationBulletin = true;
}

void TParametresImpression::ReinitialiserParamImpReleve() {
    FOptionsServiceReleve = cToutesOptionsImpressionServiceReleve;
    FOptionsSousServiceReleve = cToutesOptionsImpressionServiceReleve;
    FImprimerAnnotationReleve = true;
}

// ---------------------------------------------------------------------------
// Setters

void TParametresImpression::SetImprimerMoyenneGenerale(bool AValeur) {
    if (AValeur == FImprimerMoyenneGenerale)
        return;
    SauvegarderAvantModification();
    FImprimerMoyenneGenerale = AValeur;
    JournaliserValeur(cIndexImprimerMoyenneGenerale, CreerParametreBooleen(AValeur));
}

void TParametresImpression::SetImpressionAlarmeSurNombrePages(bool AValeur) {
    if (AValeur == FImpressionAlarmeSurNombrePages)
        return;
    SauvegarderAvantModification();
    FImpressionAlarmeSurNombrePages = AValeur;
    JournaliserValeur(cIndexImpressionAlarmeSurNombrePages, CreerParametreBooleen(AValeur));
}

void TParametresImpression::SetImpressionSeuilAlarmeSurNombrePages(uint32_t AValeur) {
    if (AValeur == FImpressionSeuilAlarmeSurNombrePages)
        return;
    SauvegarderAvantModification();
    FImpressionSeuilAlarmeSurNombrePages = AValeur;
    JournaliserValeur(cIndexImpressionSeuilAlarmeSurNombrePages, CreerParametreCardinal(AValeur));
}

void TParametresImpression::SetParamImpServicesReleve(bool AImprimerAnnotation,
                                                      TypeOptionsImpressionServiceReleve AOptionsService,
                                                      TypeOptionsImpressionServiceReleve AOptionsSousService) {
    TArrayParametres liste;
    if (AOptionsService != FOptionsServiceReleve)
        liste.push_back(
            CreerParametreCardinal(MethodesReleve::EnsembleEnCardinal(AOptionsService), QStringLiteral("ROIS")));
    if (AOptionsSousService != FOptionsSousServiceReleve)
        liste.push_back(
            CreerParametreCardinal(MethodesReleve::EnsembleEnCardinal(AOptionsSousService), QStringLiteral("ROISS")));
    if (AImprimerAnnotation != FImprimerAnnotationReleve)
        liste.push_back(CreerParametreBooleen(AImprimerAnnotation, QStringLiteral("RIA")));
    if (liste.empty())
        return;
    SauvegarderAvantModification();
    FImprimerAnnotationReleve = AImprimerAnnotation;
    FOptionsServiceReleve = AOptionsService;
    FOptionsSousServiceReleve = AOptionsSousService;
    if (!SansJournalisation())
        JournaliserModification(cIndexParamImpServicesReleve, liste);
}

void TParametresImpression::SetParamImpBulletin(bool AImprimerAnnotation,
                                                TypeOptionsImpressionServiceBulletin AOptionsService,
                                                TypeOptionsImpressionServiceBulletin AOptionsSousService) {
    TArrayParametres liste;
    if (AOptionsService != FOptionsServiceBulletin)
        liste.push_back(
            CreerParametreCardinal(MethodesBulletin::EnsembleEnCardinal(AOptionsService), QStringLiteral("BOIS")));
    if (AOptionsSousService != FOptionsSousServiceBulletin)
        liste.push_back(
            CreerParametreCardinal(MethodesBulletin::EnsembleEnCardinal(AOptionsSousService), QStringLiteral("BOISS")));
    if (AImprimerAnnotation != FImprimerAnnotationBulletin)
        liste.push_back(CreerParametreBooleen(AImprimerAnnotation, QStringLiteral("BIA")));
    if (liste.empty())
        return;
    SauvegarderAvantModification();
    FImprimerAnnotationBulletin = AImprimerAnnotation;
    FOptionsServiceBulletin = AOptionsService;
    FOptionsSousServiceBulletin = AOptionsSousService;
    if (!SansJournalisation())
        JournaliserModification(cIndexParamImpBulletin, liste);
}

// ---------------------------------------------------------------------------
// Replay

void TParametresImpression::AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) {
    const QString sansNom;
    switch (AIndex) {
    case cIndexImprimerMoyenneGenerale:
        SetImprimerMoyenneGenerale(AParametres.GetBoolean(sansNom));
        break;
    case cIndexImpressionAlarmeSurNombrePages:
        SetImpressionAlarmeSurNombrePages(AParametres.GetBoolean(sansNom));
        break;
    case cIndexImpressionSeuilAlarmeSurNombrePages:
        SetImpressionSeuilAlarmeSurNombrePages(AParametres.GetCardinal(sansNom));
        break;
    case cIndexParamImpServicesReleve: {
        bool annotation = FImprimerAnnotationReleve;
        uint32_t service = MethodesReleve::EnsembleEnCardinal(FOptionsServiceReleve);
        uint32_t sousService = MethodesReleve::EnsembleEnCardinal(FOptionsSousServiceReleve);
        AParametres.TryGetBoolean(QStringLiteral("RIA"), annotation);
        AParametres.TryGetCardinal(QStringLiteral("ROIS"), service);
        AParametres.TryGetCardinal(QStringLiteral("ROISS"), sousService);
        SetParamImpServicesReleve(annotation, MethodesReleve::CardinalEnEnsemble(service),
                                  MethodesReleve::CardinalEnEnsemble(sousService));
        break;
    }
    case cIndexParamImpBulletin: {
        bool annotation = FImprimerAnnotationBulletin;
        uint32_t service = MethodesBulletin::EnsembleEnCardinal(FOptionsServiceBulletin);
        uint32_t sousService = MethodesBulletin::EnsembleEnCardinal(FOptionsSousServiceBulletin);
        AParametres.TryGetBoolean(QStringLiteral("BIA"), annotation);
        AParametres.TryGetCardinal(QStringLiteral("BOIS"), service);
        AParametres.TryGetCardinal(QStringLiteral("BOISS"), sousService);
        SetParamImpBulletin(annotation, MethodesBulletin::CardinalEnEnsemble(service),
                            MethodesBulletin::CardinalEnEnsemble(sousService));
        break;
    }
    default:
        break;
    }
}

} // namespace vsm
