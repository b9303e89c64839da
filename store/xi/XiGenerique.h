#pragma once
// The typed tables: `TXi<T>` (a local table without cursor) and `TXiC<T>` (with
// its cursor `TGestionCourant<T>`). They only add typed signatures over the
// untyped table; every operation runs in the shared code.

#include "store/xi/GestionCourant.h"

#include <QtCore/QStringList>

namespace vsm {

template <class T>
class TXi : public TXiCourant {
public:
    using TypeContenu = T;
    using TypeArticle = TArticle<T>;

    TXi() : TXiCourant(TArticle<T>::DecrireArticle()) {}

    uint32_t Ajouter(const T& AContenu) { return AjouterArticle(&AContenu); }
    bool Modifier(uint32_t ANumero, const T& AContenu) { return ModifierArticle(ANumero, &AContenu); }
    void ViderContenu(void* AContenu) override { Description().Vider(AContenu); }
    void ViderContenu(T& AContenu) { ViderContenu(static_cast<void*>(&AContenu)); }

    // The content of a live article, or null.
    const T* Contenu(uint32_t ANumero) const { return static_cast<const T*>(ContenuParNumero(ANumero)); }
    bool Lire(uint32_t ANumero, T& AContenu) const { return LireArticle(ANumero, &AContenu); }
    // The content; EExceptionArticleInexistant when the article does not exist.
    const T& ContenuVerifie(uint32_t ANumero) const {
        return *static_cast<const T*>(ContenuArticle(ChercherArticleParNumero(ANumero, 1)));
    }
    TArticle<T>* Article(uint32_t ANumero, int32_t AMode = 0) const {
        return static_cast<TArticle<T>*>(ChercherArticleParNumero(ANumero, AMode));
    }
    static T& ContenuDe(TArticleXi_* AArticle) {
        return *reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(AArticle) + PositionContenuArticle<T>);
    }

    // An index ordered by a typed comparison.
    TIndexComparaison<T>* CreerIndexComparaison(bool AUnique,
                                                typename TIndexComparaison<T>::TComparaisonTypee AComparaison) {
        return new TIndexComparaison<T>(this, MethodeDeclIndex(AUnique), nullptr, AComparaison);
    }
    // An index ordered by a comparison method (an object and its method).
    TIndexComparaison<T>* CreerIndexComparaison(bool AUnique, TComparaisonIndex AComparaison) {
        return new TIndexComparaison<T>(this, nullptr, MethodeDeclIndex(AUnique), AComparaison, TListeInfoChamps());
    }
    // An index on named fields ("!" before a name: descending), optionally
    // holding only the articles whose Boolean field ANomChampBool is True
    // ("!" before it: False).
    TIndexComparaison<T>* CreerIndexFiltre(bool AUnique, const QStringList& AChamps,
                                           const QString& ANomChampBool = QString()) {
        TypeFiltreIndex filtre = CreerFiltreChampBool(ANomChampBool, AUnique);
        return new TIndexComparaison<T>(this, std::move(filtre.Filtre), filtre.Mode,
                                        TComparateurChamps::CreerDepuisChamps(AChamps, InfosChamps()));
    }
};

template <class T>
class TXiC : public TXi<T> {
public:
    TXiC() { this->InitialiserGestionCourant(); }

    TGestionCourant<T>* Courant() const { return static_cast<TGestionCourant<T>*>(this->GestionCourant()); }

protected:
    std::unique_ptr<TGestionCourant_> CreerGestionCourant() override {
        return std::make_unique<TGestionCourant<T>>(this);
    }
};

} // namespace vsm
