#include "model/stored/NetTableKor_FonctionKorAvantAmberon.h"

#include "core/journal/DebugLogger.h"
#include "model/stored/NetTableAmb_MaitreDeStage.h"
#include "model/stored/NetTableAvantAmberon.h"
#include "model/tables/TableAmb_FonctionEntreprise.h"
#include "model/tables/TableAmb_FonctionPersonnel.h"
#include "model/tables/Type_OrigineCreationFonctionPersonnel.h"

namespace vsm {

TypeOrigineCreationFonctionPersonnel OrigineFonctionKorAvantAmberon(const QString& ANom) {
    for (uint32_t o = 0; o <= uint32_t(TypeInfoTypeOrigineCreationFonctionPersonnel.MaxValue); ++o)
        if (LibellesOrigineCreationFonctionPersonnel(TypeOrigineCreationFonctionPersonnel(o)) == ANom)
            return TypeOrigineCreationFonctionPersonnel(o);
    return OCFP_UtilisateurPersonnel;
}

uint32_t TNetFonctionKORAvant12_0_0::CreerFonctionPersonnel(const QString& ANom, uint8_t AGenreFonction) {
    auto* fonctions = TableDe<TXiFonctionPersonnel>(BaseXi());
    if (!fonctions)
        throw Exception(QStringLiteral("Table des fonctions absente"));
    if (AGenreFonction > uint8_t(TypeInfoTypeGenreFonctionPersonnel.MaxValue))
        throw Exception(QStringLiteral("Genre de fonction inconnu %1").arg(AGenreFonction));
    // A function of that name already there (a predefined one) is taken as
    // it is: a second one of the name would be refused and its staff lost.
    uint32_t numero = fonctions->GetNumeroParNom(ANom);
    if (numero == 0) {
        // Written into the functions' table directly: the functions' business
        // service is not part of this layer.
        TypeFonctionPersonnel f;
        fonctions->InitialiserArticle(f);
        f.Nom = ANom;
        f.GenreFonction = TypeGenreFonctionPersonnel(AGenreFonction);
        f.OrigineCreation = OrigineFonctionKorAvantAmberon(ANom);
        numero = fonctions->Creer(f);
    }
    return fonctions->IdentDeNumero(numero);
}

uint32_t TNetFonctionKORAvant12_0_0::CreerFonctionEntreprise(const QString& ANom) {
    auto* fonctions = TableDe<TXiFonctionEntreprise>(BaseXi());
    if (!fonctions)
        throw Exception(QStringLiteral("Table des fonctions en entreprise absente"));
    uint32_t numero = fonctions->ChercherFonction(ANom);
    if (numero == 0) {
        TypeFonctionEntreprise f;
        fonctions->InitialiserArticle(f);
        f.Nom = ANom;
        numero = fonctions->Creer(f);
    }
    return fonctions->IdentDeNumero(numero);
}

void TNetFonctionKORAvant12_0_0::CompleterLecture(const TypeNetFonctionKORAvant12_0_0& ASource,
                                                  TypeFonctionKorAvantAmberon&, IPtr<IErreur>& AErreur, uint8_t) {
    AbandonnerArticleAvantAmberon(AErreur);
    const QString nom = ASource.Nom;
    TDictionnaireConvertisseurs* convertisseurs = Convertisseurs();
    const QString translateur = QString::fromUtf16(NomTranslateurFonctionKorAvantAmberon);
    if (convertisseurs && convertisseurs->Translater(translateur, ASource.Ident) != 0) {
        // A second record of one ident: the first one's function stands.
        DebugLogger().logln(QStringLiteral("%1 : fonction %2 en double ignorée").arg(Nom()).arg(ASource.Ident));
        return;
    }
    try {
        uint32_t nouvelIdent = 0;
        switch (ASource.GenrePersonnel) {
        case gpaPersonnel:
            nouvelIdent = CreerFonctionPersonnel(nom, ASource.GenreFonction);
            break;
        case gpaInspecteurPedagogique:
            nouvelIdent = FonctionInspecteurPedagogiqueAvantAmberon;
            break;
        case gpaEntreprise:
            nouvelIdent = CreerFonctionEntreprise(nom);
            break;
        default:
            throw Exception(QStringLiteral("Genre de personnel inconnu %1").arg(ASource.GenrePersonnel));
        }
        TranslaterAvantAmberon(*this, NomTranslateurFonctionKorAvantAmberon, ASource.Ident, nouvelIdent);
    } catch (const std::exception& e) {
        DebugLogger().logln(QStringLiteral("%1 : fonction %2 \"%3\" non convertie : %4")
                                .arg(Nom())
                                .arg(ASource.Ident)
                                .arg(nom, QString::fromUtf8(e.what())));
    }
}

void ApresInstanciationFonctionKorAvantAmberon(TNetBase* ANetBase, TNetXi* ANet) {
    if (PreparerTableAvantAmberon<TXiFonction>(TInstanciateurFonction::Description(), ANetBase, ANet))
        AjouterTranslateurAvantAmberon(ANetBase, NomTranslateurFonctionKorAvantAmberon);
}

} // namespace vsm
