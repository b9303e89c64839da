#include "model/stored/NetTableAmb_EtablissementBase.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/stored/InstanciateurNet.h"
#include "model/tables/TableAmb_Entete.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_EtablissementBase.h"

namespace vsm {

namespace {

// Values beyond the enumerations read as their last named value: a rank
// other than principal is secondary (a second principal would break the
// table's rule of one), an unknown origin of construction is "other".
template <class TNet>
void LireRangEtOrigine(const TNet& ASource, TypeEtablissementBase& ADestination) {
    ADestination.Rang = ASource.Rang == uint32_t(Et_Principal) ? Et_Principal : Et_Secondaire;
    ADestination.OrigineConstruction =
        ASource.OrigineConstruction <= uint32_t(OC_AUTRE) ? TypeOrigineConstruction(ASource.OrigineConstruction)
                                                          : OC_AUTRE;
}

void ExportationSansUrl(TypeEtablissementBase& ADestination, const QString& AChemin) {
    ADestination.ExportationSocleENT.SocleEntPartenaire = TSEP_Aucun;
    ADestination.ExportationSocleENT.SocleEntDestination = TSED_Chemin;
    ADestination.ExportationSocleENT.CheminExportationSocleEnt = AChemin;
    ADestination.ExportationSocleENT.UrlExportationSocleEnt.clear();
}

// The principal letterhead. Files that had no letterheads are read before the
// letterhead table gets its default rows, so those rows are made first.
uint32_t EntetePrincipale(TBaseXi* ABase) {
    auto* entetes = static_cast<TXiEnteteCP*>(TableNetDansBase<TXiEnteteCP>(ABase));
    if (!entetes)
        return 0;
    if (entetes->NumeroEntetePrincipal() == 0)
        ABase->CreerArticlesInitiaux(entetes->ClasseTable(), false);
    return entetes->NumeroEntetePrincipal();
}

} // namespace

void TNetEtablissementBase::CompleterLecture(const TypeNetEtablissementBase& ASource,
                                             TypeEtablissementBase& ADestination, IPtr<IErreur>&, uint8_t) {
    LireRangEtOrigine(ASource, ADestination);
}

void TNetEtablissementBase::CompleterEcriture(const TypeEtablissementBase& ASource,
                                              TypeNetEtablissementBase& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.Rang = uint32_t(ASource.Rang);
    ADestination.OrigineConstruction = uint32_t(ASource.OrigineConstruction);
}

void TNetEtablissementBaseAmbAvant2300::CompleterLecture(const TypeNetEtablissementBaseAmbAvant2300& ASource,
                                                         TypeEtablissementBase& ADestination, IPtr<IErreur>&,
                                                         uint8_t) {
    LireRangEtOrigine(ASource, ADestination);
    ExportationSansUrl(ADestination, ASource.CheminExportationSocleEnt);
}

void TNetEtablissementBaseAmbAvant2200::CompleterLecture(const TypeNetEtablissementBaseAmbAvant2200& ASource,
                                                         TypeEtablissementBase& ADestination, IPtr<IErreur>&,
                                                         uint8_t) {
    LireRangEtOrigine(ASource, ADestination);
    ExportationSansUrl(ADestination, ASource.CheminExportationSocleEnt);
    ADestination.CertificatSynchroSconetChiffre = decltype(ADestination.CertificatSynchroSconetChiffre)();
    ADestination.MotDePasseSynchroSconet = TypeMotDePasseChiffre();
    ADestination.ReferenceClient.clear();
}

void TNetEtablissementBaseAvantTEV2000::CompleterLecture(const TypeNetEtablissementBaseAvantTEV2000& ASource,
                                                         TypeEtablissementBase& ADestination, IPtr<IErreur>&,
                                                         uint8_t) {
    LireRangEtOrigine(ASource, ADestination);
    ExportationSansUrl(ADestination, ASource.CheminExportationSocleEnt);
    ADestination.NumeroEnteteParDefaut = EntetePrincipale(BaseXi());
}

void TNetEtablissementBaseAvantTEV1602KOR2000::CompleterLecture(
    const TypeNetEtablissementBaseAvantTEV1602KOR2000& ASource, TypeEtablissementBase& ADestination, IPtr<IErreur>&,
    uint8_t) {
    LireRangEtOrigine(ASource, ADestination);
    ExportationSansUrl(ADestination, QString());
    ADestination.NumeroEnteteParDefaut = EntetePrincipale(BaseXi());
}

void TNetEtablissementBaseKORAvant2000::CompleterLecture(const TypeNetEtablissementBaseKORAvant2000& ASource,
                                                         TypeEtablissementBase& ADestination, IPtr<IErreur>&,
                                                         uint8_t) {
    LireRangEtOrigine(ASource, ADestination);
    ExportationSansUrl(ADestination, QString());
    ADestination.NumeroEnteteParDefaut = EntetePrincipale(BaseXi());
}

// What the establishment service's creation does: the establishment named
// "ORVANDEL", then the managed establishment of that rank pointing to it.
void TGestionnaireArticlesInitiauxEtablissementBase::CreerArticlesInitiaux(uint32_t ANombreArticles) {
    if (ANombreArticles != 0 || !BaseXiAmb())
        return;
    auto* etablissementsBase =
        static_cast<TXiEtablissementBase*>(TableNetDansBase<TXiEtablissementBase>(BaseXiAmb()));
    auto* etablissements = static_cast<TXiEtablissement*>(TableNetDansBase<TXiEtablissement>(BaseXiAmb()));
    if (!etablissementsBase || !etablissements)
        return;
    TypeEtablissementBase eb;
    etablissementsBase->InitialiserArticle(eb);
    eb.Rang = Et_Principal;
    if (etablissementsBase->GetNumeroParRang(eb.Rang) != 0)
        return;
    try {
        if (eb.NumeroEnteteParDefaut == 0)
            eb.NumeroEnteteParDefaut = EntetePrincipale(BaseXiAmb());
        TypeEtablissement e;
        etablissements->InitialiserArticle(e);
        e.Nom = QString::fromUtf16(NomEtablissementBaseInitial);
        eb.NumeroEtablissement = etablissements->Creer(e);
        try {
            etablissementsBase->Creer(eb);
        } catch (const Exception&) {
            etablissements->Supprimer(eb.NumeroEtablissement);
            throw;
        }
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Établissement principal : %1").arg(e.Message()));
    }
}

} // namespace vsm
