#include "model/stored/NetTableAmb_InfoMedicale.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_InfoMedicale.h"
#include "platform/rtl/Chaines.h"
#include "platform/rtl/ComparaisonLocale.h"

namespace vsm {

namespace {

#define VSM_RS(NOM, TEXTE)                                                                                             \
    TChaineRessource { "NetTableAmb_InfoMedicale_RS_" NOM, TEXTE }

const TInfoMedicalePredefinie Predefinies[] = {
    {OCIFM_Pre_Vaccin_Tetanos, IFM_Vaccination, false, u"Tétanos", VSM_RS("Tetanos", u"Tétanos")},
    {OCIFM_Pre_Vaccin_BCG, IFM_Vaccination, false, u"BCG", VSM_RS("BCG", u"BCG")},
    {OCIFM_Pre_Vaccin_HepatiteB, IFM_Vaccination, false, u"Hépatite B", VSM_RS("HepatiteB", u"Hépatite B")},
    {OCIFM_Pre_Vaccin_ROR, IFM_Vaccination, false, u"ROR", VSM_RS("ROR", u"ROR")},
    {OCIFM_Pre_Vaccin_DTPolio, IFM_Vaccination, false, u"DTPolio", VSM_RS("DTPolio", u"DTPolio")},
    {OCIFM_Pre_Allergene_Arachide, IFM_Allergie, true, u"Arachide", VSM_RS("Arachide", u"Arachide")},
    {OCIFM_Pre_Allergene_Oeuf, IFM_Allergie, true, u"Oeuf", VSM_RS("Oeuf", u"Oeuf")},
    {OCIFM_Pre_Allergene_Lait, IFM_Allergie, true, u"Lait", VSM_RS("Lait", u"Lait")},
    {OCIFM_Pre_Allergene_Soja, IFM_Allergie, true, u"Soja", VSM_RS("Soja", u"Soja")},
    {OCIFM_Pre_Allergene_Poisson, IFM_Allergie, true, u"Poisson", VSM_RS("Poisson", u"Poisson")},
    {OCIFM_Pre_Allergene_Gluten, IFM_Allergie, true, u"Gluten", VSM_RS("Gluten", u"Gluten")},
    {OCIFM_Pre_Allergene_FruitsCoques, IFM_Allergie, true, u"Fruits à coques",
     VSM_RS("FruitsCoques", u"Fruits à coques")},
    {OCIFM_Pre_Allergene_Crustaces, IFM_Allergie, true, u"Crustacés", VSM_RS("Crustaces", u"Crustacés")},
    {OCIFM_Pre_Allergene_Acariens, IFM_Allergie, false, u"Acariens", VSM_RS("Acariens", u"Acariens")},
    {OCIFM_Pre_Allergene_Graminees, IFM_Allergie, false, u"Graminées", VSM_RS("Graminees", u"Graminées")},
    {OCIFM_Pre_Allergene_Pollens, IFM_Allergie, false, u"Pollens", VSM_RS("Pollens", u"Pollens")},
    {OCIFM_Pre_Allergene_Aspirine, IFM_Allergie, false, u"Aspirine", VSM_RS("Aspirine", u"Aspirine")},
    {OCIFM_Pre_Allergene_Chlore, IFM_Allergie, false, u"Chlore", VSM_RS("Chlore", u"Chlore")},
    {OCIFM_Pre_Allergene_Peniciline, IFM_Allergie, false, u"Pénicilline", VSM_RS("Peniciline", u"Pénicilline")},
    {OCIFM_Pre_Allergene_Cortisone, IFM_Allergie, false, u"Cortisone", VSM_RS("Cortisone", u"Cortisone")},
    {OCIFM_Pre_Restriction_Casher, IFM_Restriction, false, u"Casher", VSM_RS("Casher", u"Casher")},
    {OCIFM_Pre_Restriction_Halal, IFM_Restriction, false, u"Halâl", VSM_RS("Halal", u"Halâl")},
    {OCIFM_Pre_Restriction_Vegetarien, IFM_Restriction, false, u"Végétarien", VSM_RS("Vegetarien", u"Végétarien")},
};

#undef VSM_RS

} // namespace

std::span<const TInfoMedicalePredefinie> InfosMedicalesPredefinies() { return Predefinies; }

TypeOrigineCreationInfoMedicale OrigineDInfoMedicale(TypeGenreInfoMedicale AGenre, const QString& ALibelle) {
    const QString libelle = Trim(ALibelle);
    for (const TInfoMedicalePredefinie& p : Predefinies)
        if (p.Genre == AGenre && AnsiSameText(libelle, QString::fromUtf16(p.NomFrancais)))
            return p.Origine;
    return OCIFM_Utilisateur;
}

void TNetInfoMedicale::CompleterLecture(const TypeNetInfoMedicale& ASource, TypeInfoMedicale& ADestination,
                                        IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = TypeOrigineCreationInfoMedicale(ASource.OrigineCreation & 0xFF);
    ADestination.TypeInfo = TypeGenreInfoMedicale(ASource.TypeInfo & 0xFF);
}

void TNetInfoMedicale::CompleterEcriture(const TypeInfoMedicale& ASource, TypeNetInfoMedicale& ADestination,
                                         IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = uint32_t(ASource.OrigineCreation);
    ADestination.TypeInfo = uint32_t(ASource.TypeInfo);
}

void TNetInfoMedicaleKORAvant12_0_0::CompleterLecture(const TypeNetInfoMedicaleKORAvant12_0_0&,
                                                      TypeInfoMedicale& ADestination, IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = OrigineDInfoMedicale(ADestination.TypeInfo, ADestination.Libelle);
}

void TGestionnaireArticlesInitiauxInfoMedicale::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* infos = BaseXiAmb() ? static_cast<TXiInfoMedicale*>(TableNetDansBase<TXiInfoMedicale>(BaseXiAmb())) : nullptr;
    if (!infos)
        return;
    for (const TInfoMedicalePredefinie& p : Predefinies) {
        const QString libelle = ChargerChaineRessource(p.Libelle);
        uint32_t numero = 0;
        try {
            TypeInfoMedicale cle{};
            cle.OrigineCreation = p.Origine;
            numero = infos->IndexOrigineCreation()->ChercherPremier(cle);
            if (numero == 0 && !ASansCreation) {
                numero = infos->GetNumeroParGenreEtLibelle(p.Genre, libelle);
                TypeInfoMedicale info;
                if (numero != 0) {
                    infos->LireArticle(numero, info);
                    info.OrigineCreation = p.Origine;
                    infos->Modifier(numero, info);
                } else {
                    infos->InitialiserArticle(info);
                    info.OrigineCreation = p.Origine;
                    info.TypeInfo = p.Genre;
                    info.Libelle = libelle;
                    info.Alimentaire = p.Alimentaire;
                    numero = infos->Creer(info);
                }
            }
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Information médicale %1 : %2").arg(libelle, e.Message()));
            numero = 0;
        }
        if (numero != 0)
            infos->ProtegerArticle(numero);
    }
}

} // namespace vsm
