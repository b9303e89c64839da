#include "model/stored/NetTableAmb_Signature.h"

#include "core/journal/ChainesRessources.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableCP_Signature.h"
#include "store/net/NetBase.h"

namespace vsm {

namespace {

constexpr TChaineRessource RS_Signature1{"NetTableAmb_Signature_RS_Signature1", u"Signature 1"};
constexpr TChaineRessource RS_Signature2{"NetTableAmb_Signature_RS_Signature2", u"Signature 2"};

TXiSignatureCP* Signatures(TBaseXi* ABase) {
    return ABase ? static_cast<TXiSignatureCP*>(TableNetDansBase<TXiSignatureCP>(ABase)) : nullptr;
}

// A signature with that label and no logo; a failure leaves the hook, whose
// runner logs it.
void CreerSignature(TXiSignatureCP& ASignatures, const TChaineRessource& ALibelle) {
    TypeSignatureCP s;
    ASignatures.InitialiserArticle(s);
    s.Libelle = ChargerChaineRessource(ALibelle);
    s.Logo.clear();
    ASignatures.Creer(s);
}

} // namespace

void TGestionnaireArticlesInitiauxSignatureKv::DeclarerArticlesParDefaut(bool) {
    TXiSignatureCP* signatures = Signatures(BaseXiAmb());
    if (!signatures)
        return;
    for (const TChaineRessource* l : {&RS_Signature1, &RS_Signature2})
        if (signatures->ChercherParLibelle(ChargerChaineRessource(*l)) == 0)
            CreerSignature(*signatures, *l);
}

void TGestionnaireArticlesInitiauxSignatureTEV::DeclarerArticlesParDefaut(bool) {
    TXiSignatureCP* signatures = Signatures(BaseXiAmb());
    if (!signatures)
        return;
    const uint32_t nombre = signatures->NombreArticles();
    if (nombre == 0)
        CreerSignature(*signatures, RS_Signature1);
    if (nombre <= 1)
        CreerSignature(*signatures, RS_Signature2);
}

void ApresInstanciationSignature(TNetBase* ANetBase, TNetXi*) {
    auto* base = ANetBase ? dynamic_cast<TBaseXiAmb*>(ANetBase->BaseXi()) : nullptr;
    TXiSignatureCP* signatures = Signatures(base);
    if (!base || !signatures)
        return;
    const QString application = ANetBase->GetVersionFichier().NomApplication;
    IPtr<IGestionnaireArticlesInitiaux> gestionnaire;
    if (application == QLatin1String("KORVANE"))
        gestionnaire = IPtr<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxSignatureKv>(base));
    else if (application == QLatin1String("TEV"))
        gestionnaire = IPtr<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxSignatureTEV>(base));
    else
        return;
    base->DeclarerGestionnaireArticlesInitiaux(signatures->ClasseTable(), gestionnaire);
}

} // namespace vsm
