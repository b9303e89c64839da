#pragma once
// The stored form of the signatures (model/stored/decl/SMSEtSignatures.toml)
// and the built-in signatures of bases made by the gradebook and timetable
// products.

#include "model/stored/GestionnaireArticlesInitiauxAmberon.h"
#include "model/stored/decl/SMSEtSignatures.h"

namespace vsm {

using TNetSignature = TNetSignatureCP;
using TInstanciateurSignature = TInstanciateurSignatureCP;

// Registers the signatures' manager by the product that made the base (the
// application name of its version of origin): "KORVANE" and "TEV" have one,
// other products none.
void ApresInstanciationSignature(TNetBase* ANetBase, TNetXi* ANet);

// Gradebook bases: "Signature 1" and "Signature 2", each made when no
// signature has its label.
class TGestionnaireArticlesInitiauxSignatureKv : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

// Timetable bases: two signatures in all, whatever their labels; the missing
// ones are made.
class TGestionnaireArticlesInitiauxSignatureTEV : public TGestionnaireArticlesInitiauxAmberon {
public:
    using TGestionnaireArticlesInitiauxAmberon::TGestionnaireArticlesInitiauxAmberon;
    void DeclarerArticlesParDefaut(bool ASansCreation) override;
};

} // namespace vsm
