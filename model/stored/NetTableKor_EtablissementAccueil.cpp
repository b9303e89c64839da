#include "model/stored/NetTableKor_EtablissementAccueil.h"

#include "core/journal/DebugLogger.h"
#include "model/stored/EtablissementAccueilKOR.h"
#include "model/stored/NetTableAvantAmberon.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_Zone.h"

namespace vsm {

namespace {

uint8_t Bit(TypeUtilisationEtablissement AUtilisation) { return uint8_t(1u << AUtilisation); }

// The establishment of exactly that code and name; 0 when none.
uint32_t ChercherEtablissement(TXiEtablissement& AEtablissements, const QString& ACode, const QString& ANom) {
    for (uint32_t n : AEtablissements.NumerosParNom(ANom))
        if (AEtablissements.Contenu(n)->NumeroRNE == ACode)
            return n;
    return 0;
}

} // namespace

void ConvertirEtablissementAvantAmberon(TNetXi& ANet, const TEtablissementAvantAmberon& AEtablissement,
                                        TypeUtilisationEtablissement AUtilisation, const char16_t* ATranslateur) {
    auto* etablissements = TableDe<TXiEtablissement>(ANet.BaseXi());
    if (!etablissements)
        return;
    try {
        // Matched on the code and the name: the town of the old record would
        // need the converter of towns and departments, which this layer does
        // not have yet, and the establishment is made without contact details.
        uint32_t numero = ChercherEtablissement(*etablissements, AEtablissement.Code, AEtablissement.Nom);
        if (numero != 0) {
            TypeEtablissement e = *etablissements->Contenu(numero);
            if (!(e.Utilisation & Bit(AUtilisation))) {
                e.Utilisation |= Bit(AUtilisation);
                etablissements->Modifier(numero, e);
            }
        } else {
            // Written into the establishments' table directly: their business
            // service is not part of this layer.
            TypeEtablissement e;
            etablissements->InitialiserArticle(e);
            e.Nom = AEtablissement.Nom;
            e.NumeroRNE = AEtablissement.Code;
            e.Sigle = AEtablissement.Sigle;
            e.Utilisation = Bit(AUtilisation);
            e.NumeroZone = AEtablissement.NumeroZone;
            numero = etablissements->Creer(e);
        }
        TranslaterAvantAmberon(ANet, ATranslateur, AEtablissement.Ident, etablissements->IdentDeNumero(numero));
    } catch (const std::exception& e) {
        DebugLogger().logln(QStringLiteral("%1 : établissement %2 \"%3\" non converti : %4")
                                .arg(ANet.Nom())
                                .arg(AEtablissement.Ident)
                                .arg(AEtablissement.Nom, QString::fromUtf8(e.what())));
    }
}

void TNetEtablissementAccueilAvant12_0_0::CompleterLecture(const TypeNetEtablissementAccueilAvant12_0_0& ASource,
                                                           TypeEtablissementAccueilAvantAmberon&,
                                                           IPtr<IErreur>& AErreur, uint8_t) {
    AbandonnerArticleAvantAmberon(AErreur);
    TEtablissementAvantAmberon e;
    e.Ident = ASource.Ident;
    e.Code = ASource.Code;
    e.Nom = ASource.Nom;
    e.NumeroZone = NumeroAvantAmberon(TableNetDansBase<TXiZone>(BaseXi()), ASource.IdentZone);
    ConvertirEtablissementAvantAmberon(*this, e, UE_Accueil, NomTranslateurEtablissementAccueilKOR);
}

void ApresInstanciationEtablissementAccueilAvantAmberon(TNetBase* ANetBase, TNetXi* ANet) {
    if (PreparerTableAvantAmberon<TXiEtablissementAccueil>(TInstanciateurEtablissementAccueil::Description(),
                                                           ANetBase, ANet))
        AjouterTranslateurAvantAmberon(ANetBase, NomTranslateurEtablissementAccueilKOR);
}

} // namespace vsm
