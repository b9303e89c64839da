#pragma once
// The receiving end of a parameter modification: value boxes by name, with
// typed getters. A getter that insists on the name raises the file-read
// failure "Nom de paramètres inconnu" when it is absent; a try-getter leaves
// the caller's value in place. A box of another type than the getter's raises
// EInvalidCast.

#include "core/values/Parametre.h"

#include <QtCore/QHash>

namespace vsm {

class TDictionnaireParametres {
public:
    // Adds the box under its name (the empty name is a key like any other); a
    // box already under that name is replaced.
    void Ajouter(const IPtr<ICustomParametre>& AParametre);
    void Ajouter(const QString& ANom, const IPtr<ICustomParametre>& AParametre);
    int32_t Nombre() const { return int32_t(FParametres.size()); }
    bool Contient(const QString& ANomParametre) const { return FParametres.contains(ANomParametre); }

    // The box, or null when the name is absent.
    TCustomParametre* GetParametre(const QString& ANomParametre) const;

    bool TryGetBoolean(const QString& ANomParametre, bool& AValeur) const;
    bool TryGetInteger(const QString& ANomParametre, int32_t& AValeur) const;
    bool TryGetCardinal(const QString& ANomParametre, uint32_t& AValeur) const;
    bool TryGetChaine(const QString& ANomParametre, QString& AValeur) const;
    bool TryGetReal(const QString& ANomParametre, double& AValeur) const;
    bool TryGetDateTime(const QString& ANomParametre, TDateTime& AValeur) const;
    bool TryGetInt64(const QString& ANomParametre, int64_t& AValeur) const;
    bool TryGetDomaine(const QString& ANomParametre, TypeDomaine& AValeur) const;

    bool GetBoolean(const QString& ANomParametre) const;
    int32_t GetInteger(const QString& ANomParametre) const;
    uint32_t GetCardinal(const QString& ANomParametre) const;
    QString GetChaine(const QString& ANomParametre) const;
    double GetReal(const QString& ANomParametre) const;
    TDateTime GetDateTime(const QString& ANomParametre) const;
    int64_t GetInt64(const QString& ANomParametre) const;
    TypeDomaine GetDomaine(const QString& ANomParametre) const;

    // "Nom de paramètres inconnu"
    static QString TexteNomInconnu();

private:
    template <class P>
    bool TryGet(const QString& ANomParametre, typename P::Valeur& AValeur) const;
    template <class P>
    typename P::Valeur Get(const QString& ANomParametre) const;

    QHash<QString, IPtr<ICustomParametre>> FParametres;
};

} // namespace vsm
