// SPDX-License-Identifier: MIT
#pragma once
// ORVAccessible: what the library's controls tell assistive technology through QAccessible.
//
// - A label (TORVCustomLabel) is static text named by its caption; it reports the edit, the
//   focus control and the check boxes it labels (relation QAccessible::Labelled).
// - A check box (TOrvCheckBox) is a check box, or a radio button while it belongs to a group
//   (GroupIndex not 0); it is checkable, says whether it is checked, is named by its label's
//   caption and offers the toggle action.
// - A panel (TORVCustomPanel) is a pane named by its caption.
// - The validating edit keeps Qt's own line-edit interface (editable text); its name is the
//   caption of the label linked to it (TORVCustomEdit::UpdateAccessibleName).
//
// A name set with QWidget::setAccessibleName always wins. The controls install the factory
// themselves when the first of them is made.

/// Installs the library's accessibility factory (once; later calls do nothing).
void ORVInstallAccessibility();
