#include "model/stored/NetTableAmb_PoleDisciplinaire.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/settings/PaysDistribution.h"
#include "model/tables/TableAmb_PoleDisciplinaire.h"
#include "platform/rtl/ComparaisonLocale.h"

namespace vsm {

TypeOrigineCreationPoleDisciplinaire TNetPoleDisciplinaireTEVAvantAmberon::OrigineDeLibelle(const QString& ALibelle) {
    const bool italie = PaysDeDistribution() == IBP_ITALIE;
    const struct {
        const char16_t* Libelle;
        TypeOrigineCreationPoleDisciplinaire Origine;
    } libelles[] = {{italie ? u"Dipartimento artistico" : u"Pôle artistique", OCPD_Expl_Artistique},
                    {italie ? u"Dipartimento letterario" : u"Pôle littéraire", OCPD_Expl_Litteraire},
                    {italie ? u"Dipartimento scientifico" : u"Pôle scientifique", OCPD_Expl_Scientifique}};
    for (const auto& l : libelles)
        if (AnsiSameText(ALibelle, QString::fromUtf16(l.Libelle)))
            return l.Origine;
    return OCPD_Utilisateur;
}

void TNetPoleDisciplinaireTEVAvantAmberon::CompleterLecture(const TypeNetPoleDisciplinaireTEVAvantAmberon&,
                                                            TypePoleDisciplinaire& ADestination, IPtr<IErreur>&,
                                                            uint8_t) {
    ADestination.OrigineCreation = OrigineDeLibelle(ADestination.Libelle);
}

uint32_t TGestionnaireArticlesInitiauxPoleDisciplinaire::CreerPoleInitial(bool ASansCreation,
                                                                          TypeOrigineCreationPoleDisciplinaire AOrigine,
                                                                          const QString& ALibelle) {
    auto* poles =
        BaseXiAmb() ? static_cast<TXiPoleDisciplinaire*>(TableNetDansBase<TXiPoleDisciplinaire>(BaseXiAmb())) : nullptr;
    if (!poles)
        return 0;
    try {
        if (const uint32_t trouve = poles->GetNumeroParOrigine(AOrigine))
            return trouve;
        uint32_t numero = poles->GetNumeroParLibelle(ALibelle);
        if (numero == 0 && !ASansCreation) {
            TypePoleDisciplinaire p;
            poles->InitialiserArticle(p);
            p.Libelle = ALibelle;
            numero = poles->Creer(p);
        }
        if (numero != 0 && !ASansCreation) {
            TypePoleDisciplinaire p;
            poles->LireArticle(numero, p);
            p.OrigineCreation = AOrigine;
            poles->Modifier(numero, p);
        }
        return numero;
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Pôle \"%1\" : %2").arg(ALibelle, e.Message()));
        return 0;
    }
}

void TGestionnaireArticlesInitiauxPoleDisciplinaire::Initialiser(bool ASansCreation) {
    const uint32_t vide = CreerPoleInitial(ASansCreation, OCPD_Vide, QString());
    if (vide == 0)
        return;
    if (auto* poles = BaseXiAmb()
                          ? static_cast<TXiPoleDisciplinaire*>(TableNetDansBase<TXiPoleDisciplinaire>(BaseXiAmb()))
                          : nullptr)
        poles->SetNumeroPoleVide(vide);
}

void TGestionnaireArticlesInitiauxPoleDisciplinaire::CreerArticlesInitiaux(uint32_t ANombreArticles) {
    if (ANombreArticles != 0)
        return;
    CreerPoleInitial(false, OCPD_Expl_Artistique, ChargerChaineRessource(NetTableAmb_PoleDisciplinaire_RS_Artistique));
    CreerPoleInitial(false, OCPD_Expl_Litteraire, ChargerChaineRessource(NetTableAmb_PoleDisciplinaire_RS_Litteraire));
    CreerPoleInitial(false, OCPD_Expl_Scientifique,
                     ChargerChaineRessource(NetTableAmb_PoleDisciplinaire_RS_Scientifique));
}

} // namespace vsm
