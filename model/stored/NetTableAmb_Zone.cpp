#include "model/stored/NetTableAmb_Zone.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Zone.h"
#include "platform/rtl/ComparaisonLocale.h"

namespace vsm {

TypeOrigineCreationZone OrigineCreationZoneDeLibelle(const QString& ALibelle) {
    const struct {
        const char16_t* Libelle;
        TypeOrigineCreationZone Origine;
    } libelles[] = {{u"PR Académie", OCZ_Pre_PRAcademie},        {u"Étranger", OCZ_Pre_Etranger},
                    {u"PU Académie", OCZ_Pre_PUAcademie},        {u"PU Hors Académie", OCZ_Pre_PUHorsAcademie},
                    {u"PU Hors Secteur", OCZ_Pre_PUHorsSecteur}, {u"PU Secteur", OCZ_Pre_PUSecteur}};
    for (const auto& l : libelles)
        if (AnsiSameText(ALibelle, QString::fromUtf16(l.Libelle)))
            return l.Origine;
    return OCZ_Utilisateur;
}

void TNetZoneKORAvant12_0_0::CompleterLecture(const TypeNetZoneKORAvant12_0_0&, TypeZone& ADestination, IPtr<IErreur>&,
                                              uint8_t) {
    ADestination.OrigineCreation = OrigineCreationZoneDeLibelle(ADestination.Libelle);
}

uint32_t TGestionnaireArticlesInitiauxZone::CreerZoneInitiale(bool ASansCreation, const QString& ALibelle,
                                                              TypeOrigineCreationZone AOrigine) {
    auto* zones = BaseXiAmb() ? static_cast<TXiZone*>(TableNetDansBase<TXiZone>(BaseXiAmb())) : nullptr;
    if (!zones)
        return 0;
    try {
        TypeZone cle;
        cle.OrigineCreation = AOrigine;
        if (const uint32_t trouvee = zones->IndexOrigineCreation()->ChercherPremier(cle))
            return trouvee;
        cle.Libelle = ALibelle;
        uint32_t numero = zones->IndexLibelle()->ChercherPremier(cle);
        if (numero == 0 && !ASansCreation) {
            TypeZone z;
            zones->InitialiserArticle(z);
            z.Libelle = ALibelle;
            numero = zones->Creer(z);
        }
        if (numero != 0) {
            TypeZone z;
            zones->LireArticle(numero, z);
            z.OrigineCreation = AOrigine;
            zones->Modifier(numero, z);
        }
        return numero;
    } catch (const Exception& e) {
        DebugLogger().logln(QStringLiteral("Zone \"%1\" : %2").arg(ALibelle, e.Message()));
        return 0;
    }
}

void TGestionnaireArticlesInitiauxZone::DeclarerArticlesParDefaut(bool ASansCreation) {
    const struct {
        const TChaineRessource& Libelle;
        TypeOrigineCreationZone Origine;
    } lignes[] = {{NetTableAmb_Zone_RS_PRAcademie, OCZ_Pre_PRAcademie},
                  {NetTableAmb_Zone_RS_Etranger, OCZ_Pre_Etranger},
                  {NetTableAmb_Zone_RS_PUSecteur, OCZ_Pre_PUSecteur},
                  {NetTableAmb_Zone_RS_PUHorsSecteur, OCZ_Pre_PUHorsSecteur},
                  {NetTableAmb_Zone_RS_PUAcademie, OCZ_Pre_PUAcademie},
                  {NetTableAmb_Zone_RS_PUHorsAcademie, OCZ_Pre_PUHorsAcademie}};
    for (const auto& l : lignes)
        CreerZoneInitiale(ASansCreation, ChargerChaineRessource(l.Libelle), l.Origine);
}

} // namespace vsm
