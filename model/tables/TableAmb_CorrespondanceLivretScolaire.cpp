#include "model/tables/TableAmb_CorrespondanceLivretScolaire.h"

#include "core/containers/EnsembleCardinal.h"

#include <vector>

namespace vsm {

uint32_t TXiCorrespondanceLivretScolaire::GetNumero(uint32_t ANumeroMetaMatiere, TypeGenreEnseignement AGenre,
                                                    uint32_t ANumeroService, uint32_t ANumeroEleve) const {
    TypeCorrespondanceLivretScolaire cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    cle.GenreEnseignement = AGenre;
    cle.NumeroService = ANumeroService;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexCle->ChercherPremier(cle, 4);
}

TCardinalDynArray TXiCorrespondanceLivretScolaire::ListerParEleve(uint32_t ANumeroEleve) const {
    TypeCorrespondanceLivretScolaire cle;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexEleve->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiCorrespondanceLivretScolaire::ListerParMetaMatiere(uint32_t ANumeroMetaMatiere) const {
    TypeCorrespondanceLivretScolaire cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    return FIndexMetaMatiereEleve->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiCorrespondanceLivretScolaire::ListerParService(uint32_t ANumeroService) const {
    TypeCorrespondanceLivretScolaire cle;
    cle.NumeroService = ANumeroService;
    return FIndexServiceEleve->ChercherNumeros(cle, 1);
}

TCardinalDynArray TXiCorrespondanceLivretScolaire::ListerParMetaMatiereEtGenre(uint32_t ANumeroMetaMatiere,
                                                                               TypeGenreEnseignement AGenre) const {
    TypeCorrespondanceLivretScolaire cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    cle.GenreEnseignement = AGenre;
    return FIndexMetaMatiereGenreEleve->ChercherNumeros(cle, 2);
}

TCardinalDynArray TXiCorrespondanceLivretScolaire::ListerParServiceEtEleve(uint32_t ANumeroService,
                                                                           uint32_t ANumeroEleve) const {
    TypeCorrespondanceLivretScolaire cle;
    cle.NumeroService = ANumeroService;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexServiceEleve->ChercherNumeros(cle, 2);
}

TCardinalDynArray
TXiCorrespondanceLivretScolaire::ListerServicesParMetaMatiereEtGenre(uint32_t ANumeroMetaMatiere,
                                                                     TypeGenreEnseignement AGenre) const {
    std::vector<uint32_t> services;
    for (uint32_t n : ListerParMetaMatiereEtGenre(ANumeroMetaMatiere, AGenre))
        services.push_back(GetNumeroService(n));
    return TCardinalDynArray(std::span<const uint32_t>(services));
}

TCardinalDynArray TXiCorrespondanceLivretScolaire::ListerServices(uint32_t ANumeroMetaMatiere,
                                                                  TypeGenreEnseignement AGenre,
                                                                  uint32_t ANumeroEleve) const {
    TypeCorrespondanceLivretScolaire cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    cle.GenreEnseignement = AGenre;
    cle.NumeroEleve = ANumeroEleve;
    TypeEnsembleCardinal services;
    for (uint32_t n : FIndexMetaMatiereGenreEleve->ChercherNumeros(cle, 3))
        if (const TypeCorrespondanceLivretScolaire* c = Contenu(n))
            services.Add(c->NumeroService);
    return services.GetItems();
}

TCardinalDynArray TXiCorrespondanceLivretScolaire::ListerEleves(uint32_t ANumeroMetaMatiere,
                                                                TypeGenreEnseignement AGenre,
                                                                uint32_t ANumeroService) const {
    TypeCorrespondanceLivretScolaire cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    cle.GenreEnseignement = AGenre;
    cle.NumeroService = ANumeroService;
    TypeEnsembleCardinal eleves;
    for (uint32_t n : FIndexCle->ChercherNumeros(cle, 3))
        if (const TypeCorrespondanceLivretScolaire* c = Contenu(n))
            eleves.Add(c->NumeroEleve);
    return eleves.GetItems();
}

TCardinalDynArray TXiCorrespondanceLivretScolaire::ListerParServicesEtEleves(uint32_t ANumeroMetaMatiere,
                                                                             TypeGenreEnseignement AGenre,
                                                                             std::span<const uint32_t> AServices,
                                                                             std::span<const uint32_t> AEleves) const {
    TypeEnsembleCardinal numeros;
    for (uint32_t service : AServices)
        for (uint32_t eleve : AEleves)
            if (const uint32_t n = GetNumero(ANumeroMetaMatiere, AGenre, service, eleve))
                numeros.Add(n);
    return numeros.GetItems();
}

TCardinalDynArray
TXiCorrespondanceLivretScolaire::ListerParMetaMatiereEtEleves(uint32_t ANumeroMetaMatiere,
                                                              std::span<const uint32_t> AEleves) const {
    TypeEnsembleCardinal numeros;
    TypeCorrespondanceLivretScolaire cle;
    cle.NumeroMetaMatiere = ANumeroMetaMatiere;
    for (uint32_t eleve : AEleves) {
        cle.NumeroEleve = eleve;
        const TCardinalDynArray trouves = FIndexMetaMatiereEleve->ChercherNumeros(cle, 2);
        numeros.Add(std::span<const uint32_t>(trouves.data(), trouves.size()));
    }
    return numeros.GetItems();
}

void TXiCorrespondanceLivretScolaire::ListerMetaMatieresDeService(uint32_t ANumeroService,
                                                                  TypeEnsembleGenresEnseignement& AGenres,
                                                                  TCardinalDynArray& AListe) const {
    AGenres.Vider();
    TypeEnsembleCardinal metas;
    for (uint32_t n : ListerParService(ANumeroService)) {
        if (const TypeCorrespondanceLivretScolaire* c = Contenu(n)) {
            metas.Add(c->NumeroMetaMatiere);
            AGenres.Ajouter(c->GenreEnseignement);
        }
    }
    AListe = metas.GetItems();
}

} // namespace vsm
