#include "services/school/ImplServiceAmb_GenreEtablissement.h"

#include "core/invocation/SerialisationAuto.h"
#include "model/base/BaseXiAmb.h"
#include "model/tables/TableAmb_Etablissement.h"
#include "model/tables/TableAmb_GenreEtablissement.h"
#include "services/grades/ServiceRequis.h"
#include "services/school/IServiceEtablissement.h"
#include "store/commands/SerialisateurNumeroArticle.h"

namespace vsm {

TServiceGenreEtablissement::TServiceGenreEtablissement(TListeProxiesServicesInvocables* AListeProxies,
                                                       TBaseXiAmb* ABase, TNetBase* ANetBase)
    : TServiceAmberon(AListeProxies, ABase, ANetBase), FBaseAmb(ABase), FGenres(ABase->Xi<TXiGenreEtablissement>()) {}

void TServiceGenreEtablissement::DeclarerProxies() {
    IPtr<IInfoServiceInvocable> info = CreerInfoServiceInvocable<IServiceGenreEtablissement>();
    auto numero = [&](const char* AOperation, const char* AParametre) {
        SerialisateurNumeroArticle::AffecterSerialisateurNumeroArticle(
            info.get(), QString::fromLatin1(AOperation), QString::fromLatin1(AParametre), &FGenres);
    };
    // Whole records keep the record serializer of the description.
    numero("CreerSurModele", "ANumeroCree");
    numero("Creer", "ANumeroCree");
    numero("ModifierLibelle", "ANumeroGenreEtablissement");
    numero("Supprimer", "ANumeroGenreEtablissement");
    AjouterProxyGenerique(info, 10);
}

void TServiceGenreEtablissement::CreerSurModele(TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) {
    ANumeroCree = FGenres.Creer(AGenreEtablissement);
}

void TServiceGenreEtablissement::Creer(const QString& ALibelle, uint32_t& ANumeroCree) {
    TypeGenreEtablissement genre;
    FGenres.InitialiserArticle(genre);
    genre.Libelle = ALibelle;
    ANumeroCree = FGenres.Creer(genre);
}

void TServiceGenreEtablissement::ModifierLibelle(uint32_t ANumeroGenreEtablissement, const QString& ALibelle) {
    ModifierArticle(FGenres, ANumeroGenreEtablissement,
                    [&](TypeGenreEtablissement& AGenre) { AGenre.Libelle = ALibelle; });
}

void TServiceGenreEtablissement::Supprimer(uint32_t ANumeroGenreEtablissement) {
    VerifierArticleSupprimable(&FGenres, ANumeroGenreEtablissement);
    ExecuterEnTransaction([&] {
        const TCardinalDynArray etablissements =
            FBaseAmb->Xi<TXiEtablissement>().NumerosDuGenre(ANumeroGenreEtablissement);
        if (!etablissements.empty()) {
            IPtr<IServiceEtablissement> service = ServiceRequis<IServiceEtablissement>(ListeProxies());
            for (uint32_t etablissement : etablissements)
                service->ModifierGenreEtablissement(etablissement, 0);
        }
        FGenres.Supprimer(ANumeroGenreEtablissement);
    });
}

} // namespace vsm
