package com.splotchly.platform;

/** Stand-in for the game's broadcast receiver that posts the reminder when its alarm fires. */
public class ReminderReceiver {}
