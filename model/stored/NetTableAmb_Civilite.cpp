#include "model/stored/NetTableAmb_Civilite.h"

#include "core/journal/DebugLogger.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Civilite.h"

namespace vsm {

void TNetCivilite::CompleterLecture(const TypeNetCivilite& ASource, TypeCivilite& ADestination, IPtr<IErreur>&,
                                    uint8_t) {
    ADestination.OrigineCreation = TypeOrigineCreationCivilite(ASource.OrigineCreation & 0xFF);
}

void TNetCivilite::CompleterEcriture(const TypeCivilite& ASource, TypeNetCivilite& ADestination, IPtr<IErreur>&,
                                     uint8_t) {
    ADestination.OrigineCreation = uint32_t(ASource.OrigineCreation);
}

void TNetCiviliteKORAvant12_0_0::CompleterLecture(const TypeNetCiviliteKORAvant12_0_0&, TypeCivilite& ADestination,
                                                  IPtr<IErreur>&, uint8_t) {
    ADestination.OrigineCreation = TXiCivilite::OrigineDeCivilite(ADestination.Nom, 3);
}

void TGestionnaireArticlesInitiauxCivilite::DeclarerArticlesParDefaut(bool ASansCreation) {
    auto* civilites = BaseXiAmb() ? static_cast<TXiCivilite*>(TableNetDansBase<TXiCivilite>(BaseXiAmb())) : nullptr;
    if (!civilites)
        return;
    struct TLigne {
        TypeOrigineCreationCivilite Origine;
        const TChaineRessource& Libelle;
    };
    const TLigne lignes[] = {{OCC_Pre_Monsieur, NetTableAmb_Civilite_RS_Monsieur},
                             {OCC_Pre_Mademoiselle, NetTableAmb_Civilite_RS_Mademoiselle},
                             {OCC_Pre_Madame, NetTableAmb_Civilite_RS_Madame},
                             {OCC_Pre_MonsieurMadame, NetTableAmb_Civilite_RS_MonsieurMadame}};
    for (const TLigne& l : lignes) {
        const QString libelle = ChargerChaineRessource(l.Libelle);
        try {
            TypeCivilite cle;
            cle.OrigineCreation = l.Origine;
            uint32_t numero = civilites->IndexOrigineCreation()->ChercherPremier(cle);
            if (numero == 0) {
                numero = civilites->GetNumeroParNom(libelle);
                if (numero != 0 && !ASansCreation) {
                    TypeCivilite c;
                    civilites->LireArticle(numero, c);
                    c.OrigineCreation = l.Origine;
                    civilites->Modifier(numero, c);
                }
            }
            if (numero == 0 && !ASansCreation) {
                TypeCivilite c;
                civilites->InitialiserArticle(c);
                c.OrigineCreation = l.Origine;
                c.Nom = libelle;
                numero = civilites->Creer(c);
            }
            if (numero != 0)
                civilites->ProtegerArticle(numero);
        } catch (const Exception& e) {
            DebugLogger().logln(QStringLiteral("Civilité %1 : %2").arg(libelle, e.Message()));
        }
    }
}

} // namespace vsm
