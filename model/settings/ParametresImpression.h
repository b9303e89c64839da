#pragma once
// The base-wide printing choices: whether the general average is printed, the
// page-count alarm, and for transcripts and report cards whether annotations
// are printed and which options apply to service and sub-service lines.

#include "model/settings/ParametresBaseAmb.h"
#include "model/settings/Type_ConfigurationImpressionServiceBulletin.h"
#include "model/settings/Type_ConfigurationImpressionServiceReleve.h"

#include <cstdint>

namespace vsm {

class TParametresImpression : public TParametresBaseAmb {
public:
    enum : uint32_t {
        cIndexImprimerMoyenneGenerale = 0,
        cIndexImpressionAlarmeSurNombrePages = 1,
        cIndexImpressionSeuilAlarmeSurNombrePages = 2,
        cIndexParamImpServicesReleve = 3,
        cIndexParamImpBulletin = 4,
    };

    // The defaults of a new base from the start.
    TParametresImpression();
    ~TParametresImpression() override;

    void Initialiser() override;
    void AppliquerModification(uint32_t AIndex, const TDictionnaireParametres& AParametres) override;

    // --- Values
    bool ImprimerMoyenneGenerale() const { return FImprimerMoyenneGenerale; }
    bool ImpressionAlarmeSurNombrePages() const { return FImpressionAlarmeSurNombrePages; }
    uint32_t ImpressionSeuilAlarmeSurNombrePages() const { return FImpressionSeuilAlarmeSurNombrePages; }
    TypeOptionsImpressionServiceReleve OptionsServiceReleve() const { return FOptionsServiceReleve; }
    TypeOptionsImpressionServiceReleve OptionsSousServiceReleve() const { return FOptionsSousServiceReleve; }
    bool ImprimerAnnotationReleve() const { return FImprimerAnnotationReleve; }
    TypeOptionsImpressionServiceBulletin OptionsServiceBulletin() const { return FOptionsServiceBulletin; }
    TypeOptionsImpressionServiceBulletin OptionsSousServiceBulletin() const { return FOptionsSousServiceBulletin; }
    bool ImprimerAnnotationBulletin() const { return FImprimerAnnotationBulletin; }

    // --- Setters
    void SetImprimerMoyenneGenerale(bool AValeur);
    void SetImpressionAlarmeSurNombrePages(bool AValeur);
    void SetImpressionSeuilAlarmeSurNombrePages(uint32_t AValeur);
    // Records the members that changed: "RIA", "ROIS", "ROISS".
    void SetParamImpServicesReleve(bool AImprimerAnnotation, TypeOptionsImpressionServiceReleve AOptionsService,
                                   TypeOptionsImpressionServiceReleve AOptionsSousService);
    // Records the members that changed: "BIA", "BOIS", "BOISS".
    void SetParamImpBulletin(bool AImprimerAnnotation, TypeOptionsImpressionServiceBulletin AOptionsService,
                             TypeOptionsImpressionServiceBulletin AOptionsSousService);

    // The three transcript values back to their defaults, directly: no copy,
    // nothing recorded.
    void ReinitialiserParamImpReleve();

private:
    bool FImprimerMoyenneGenerale = true;
    bool FImpressionAlarmeSurNombrePages = false;
    uint32_t FImpressionSeuilAlarmeSurNombrePages = 100;
    TypeOptionsImpressionServiceReleve FOptionsServiceReleve = cToutesOptionsImpressionServiceReleve;
    TypeOptionsImpressionServiceReleve FOptionsSousServiceReleve = cToutesOptionsImpressionServiceReleve;
    bool FImprimerAnnotationReleve = true;
    TypeOptionsImpressionServiceBulletin FOptionsServiceBulletin = cToutesOptionsImpressionServiceBulletin;
    TypeOptionsImpressionServiceBulletin FOptionsSousServiceBulletin = cToutesOptionsImpressionServiceBulletin;
    bool FImprimerAnnotationBulletin = true;
};

} // namespace vsm
