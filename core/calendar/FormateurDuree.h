#pragma once
// Duration formatters: one class per way of writing a duration, each able to
// read its text back with a precise error. Readers never raise: they answer
// an error (and store NaN) or nothing.

#include "core/calendar/Duree.h"
#include "core/meta/Resultat.h"
#include "platform/rtl/Format.h"

#include <QtCore/QString>

namespace vsm {

inline constexpr char16_t FormateurDuree_RS_ErreurChaineEnDuree_S[] =
    u"Impossible de convertir en durée la chaîne \"%s\".";
inline constexpr char16_t FormateurDuree_RS_CaractereInattendu_SS[] = u"Caractère inattendu \"%0:s\" après \"%1:s\".";
inline constexpr char16_t FormateurDuree_RS_NombreDeMinutesIncorrect_D[] = u"Nombre de minutes incorrect \"%d\".";
inline constexpr char16_t FormateurDuree_RS_NombreDeSecondesIncorrect_D[] = u"Nombre de secondes incorrect \"%d\".";
inline constexpr char16_t FormateurDuree_RS_UniteInconnue_SS[] =
    u"Séparateur horaire inconnu \"%0:s\" au lieu de \"%1:s\".";
inline constexpr char16_t FormateurDuree_RS_UniteInconnue_SSS[] =
    u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\".";
inline constexpr char16_t FormateurDuree_RS_UniteInconnue_SSSS[] =
    u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\", \"%2:s\" et \"%3:s\".";
inline constexpr char16_t FormateurDuree_RS_FormatDureeNegative_S[] = u"- %s";
inline constexpr char16_t FormateurDuree_RS_FormatNombreDecimalDHeures[] = u"0.00";

// The error of a text that is not a duration: the generic message, then a
// blank and the detail when there is one.
class TErreurChaineEnDuree : public TErreur {
    VSM_OBJET_SERIALISABLE(TErreurChaineEnDuree)
public:
    TErreurChaineEnDuree() = default;
    TErreurChaineEnDuree(const QString& AChaine, const QString& ADetail);
    // The detail formatted from AFormat and its arguments.
    static TErreurChaineEnDuree* Creer(const QString& AChaine, const QString& AFormat,
                                       std::initializer_list<TVarRec> AArgs);
};
VSM_DEFINIR_OBJET_SERIALISABLE(TErreurChaineEnDuree, TErreur)

class TCustomFormateurDuree {
public:
    virtual ~TCustomFormateurDuree();
    virtual QString DureeEnChaine(TypeDuree ADuree) const = 0;
    // Null on success; otherwise the error, ADuree being NaN.
    virtual IPtr<IErreur> TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const = 0;
    // The duration, or ADefaut when the text is rejected.
    TypeDuree ChaineEnDureeDef(const QString& AChaine, TypeDuree ADefaut) const;
    // The duration; a rejected text raises Exception with the error's message.
    TypeDuree ChaineEnDuree(const QString& AChaine) const;
};

// Hours, hours unit, two-digit minutes, minutes unit: "1h30".
class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
public:
    TFormateurDureeEnHeuresEtMinutes(const QString& AUniteHeures, const QString& AUniteMinutes,
                                     const QString& ASeparateurMilliers);
    QString DureeEnChaine(TypeDuree ADuree) const override;
    IPtr<IErreur> TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const override;

protected:
    QString FUniteHeures;
    QString FUniteMinutes;
    QString FSeparateurMilliers;
    QString FMasqueUnites;
    QString FMasqueSeparateurMilliers;
};

// "1h 30mn 05s".
class TFormateurDureeEnHeuresEtMinutesEtSecondes : public TCustomFormateurDuree {
public:
    TFormateurDureeEnHeuresEtMinutesEtSecondes(const QString& AUniteHeures, const QString& AUniteMinutes,
                                               const QString& AUniteSecondes, const QString& ASeparateurMilliers);
    QString DureeEnChaine(TypeDuree ADuree) const override;
    IPtr<IErreur> TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const override;

protected:
    QString FUniteHeures;
    QString FUniteMinutes;
    QString FUniteSecondes;
    QString FSeparateurMilliers;
    QString FMasqueUnites;
    QString FMasqueSeparateurMilliers;
};

// Decimal hours with two decimals: "1,50".
class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree {
public:
    QString DureeEnChaine(TypeDuree ADuree) const override;
    IPtr<IErreur> TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const override;
};

// Decimal hours after the minutes-to-hundredths mapping: 1h20 is "1,33".
class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures {
public:
    QString DureeEnChaine(TypeDuree ADuree) const override;
    IPtr<IErreur> TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const override;
};

// Whole hundredths in the shortest decimal text: 1h30 is "1,5", two hours "2".
class TFormateurDureeEnHeuresEtCentiemesMinimise : public TFormateurDureeEnHeuresEtCentiemes {
public:
    QString DureeEnChaine(TypeDuree ADuree) const override;
};

// The raw day count and its breakdown: "1.5 soit 1 jour 12 heures".
class TFormateurDureePourDebogage : public TCustomFormateurDuree {
public:
    QString DureeEnChaine(TypeDuree ADuree) const override;
    IPtr<IErreur> TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) const override;
};

} // namespace vsm
