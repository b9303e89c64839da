#pragma once
// How an average was obtained, as the texts of a fraction (weighted grades
// over the sum of coefficients, times a scale factor, plus a bonus, equal to
// the result) with the rules that applied; shown as one line or as HTML.

#include <QtCore/QString>

namespace vsm {

inline constexpr char16_t Type_DescriptionCalculMoyenne_RS_LegendeBonus[] =
    u"Facultatif comme un bonus : seuls les points supérieurs à la moyenne sont comptabilisés";
inline constexpr char16_t Type_DescriptionCalculMoyenne_RS_LegendeFacult[] =
    u"Facultatif comme une note : la note n'est prise en compte que si elle augmente la moyenne";
inline constexpr char16_t Type_DescriptionCalculMoyenne_RS_LegendeNonBonus[] =
    u"Tous les devoirs étant « facultatifs comme un bonus », cette propriété ne peut pas être prise en compte";
inline constexpr char16_t Type_DescriptionCalculMoyenne_RS_LegendeNonFacult[] =
    u"La propriété « facultative » n'est pas prise en compte car elle nécessite la présence de devoir non facultatif";
inline constexpr char16_t Type_DescriptionCalculMoyenne_RS_LegendeSur20[] = u"La note est ramenée sur 20";
inline constexpr char16_t Type_DescriptionCalculMoyenne_RS_LegendeInf10[] =
    u"La note n'est pas comptabilisée car elle est inférieure à la moyenne";
inline constexpr char16_t Type_DescriptionCalculMoyenne_RS_LegendeNoteMin[] =
    u"Pondération de la note la plus basse : elle est multipliée par le coefficient défini";
inline constexpr char16_t Type_DescriptionCalculMoyenne_RS_LegendeNoteMax[] =
    u"Pondération de la note la plus haute : elle est multipliée par le coefficient défini";
inline constexpr char16_t Type_DescriptionCalculMoyenne_RS_NoteArrondieA[] = u"moyenne arrondie à";
inline constexpr char16_t Type_DescriptionCalculMoyenne_RS_DeBonus[] = u"de bonus";
inline constexpr char16_t Type_DescriptionCalculMoyenne_RS_DeMalus[] = u"de malus";
inline constexpr char16_t Type_DescriptionCalculMoyenne_RS_ParametresDevoirs[] = u"Paramètres définis sur les devoirs";
inline constexpr char16_t Type_DescriptionCalculMoyenne_RS_ParametresService[] = u"Paramètres définis sur le service";

class TDescriptionCalculMoyenne {
public:
    bool PourMoyenneNette = false;
    QString ChaineTitre;
    // An HTML fragment: terms under a special rule sit in a span whose class
    // names the rule ("bonus", "facult", "nonbonus", "nonfacult", "sur20",
    // "inf10", "mini", "maxi").
    QString ChaineNumerateur;
    QString ChaineDenominateur;
    QString ChaineMultiplicateur;
    QString ChaineBonus;
    QString ChaineResultat;
    QString ChaineNotePonderee;
    QString ChaineNoteArrondie;
    QString ResultatAffiche;

    // AOperande × AOperateur: an empty operand counts as "1"; either side
    // holding "+" or "-" outside parentheses is put in parentheses.
    static void ConcatMult(QString& AOperande, const QString& AOperateur, const QString& AOperation);
    // AOperande + AOperateur, with AOperation between them when the operand is not empty.
    static void ConcatAdd(QString& AOperande, const QString& AOperateur, const QString& AOperation);

    // "13 = (12 × 2 + 15) / 3"
    QString DescriptionEnChaine() const;
    // The formula table and the legend of the rules that applied. The texts
    // other than the numerator are escaped for HTML.
    QString DescriptionEnHTMLBody() const;
    // The whole page; empty colours give "#ffffff" and "#800000".
    QString DescriptionEnHTML(const QString& ABGColor = QString(), const QString& ATitleColor = QString()) const;
};

} // namespace vsm
